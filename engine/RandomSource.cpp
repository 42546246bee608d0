#include "engine/RandomSource.h"

#include <random>

namespace {

// A Lehmer generator: small state, fast, and uniform enough for shuffles and a draw modulo 8.
std::minstd_rand& Generator() {
    static std::minstd_rand generator;
    return generator;
}

}  // namespace

void RandomSource::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int RandomSource::Next() {
    return static_cast<int>(Generator()() - std::minstd_rand::min());
}
