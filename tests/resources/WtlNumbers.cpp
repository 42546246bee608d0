// DravelWTL's numbers, for the game resource tests.
#include "tests/resources/GameNumbers.h"

const GameNumbers& ThisBuild() {
    static constexpr GameNumbers kWtl = {101, 104, 102, 105, 103, 106, 201,
                                         111, 115, 114, 113, 112, 100};
    return kWtl;
}
