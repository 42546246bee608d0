// DravelMFC's numbers, for the game resource tests.
#include "tests/resources/GameNumbers.h"

const GameNumbers& ThisBuild() {
    static constexpr GameNumbers kMfc = {101, 105, 102, 106, 103, 117, 130,
                                         111, 116, 114, 113, 112, 128};
    return kMfc;
}
