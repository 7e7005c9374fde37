#include "base/Random.h"

#include <cstdlib>
#include <random>

namespace engine {
namespace {

std::mt19937 bits;
std::minstd_rand looks;

}  // namespace

void SeedRandom(std::uint32_t seed) {
    bits.seed(seed);
    // Neighbouring seeds would start the simpler generators on similar numbers.
    srand48(static_cast<long>(bits()));
    looks.seed(bits());
}

std::uint32_t RandomBits() { return static_cast<std::uint32_t>(bits()); }

float RandomLook(float low, float high) {
    return low + (high - low) * (static_cast<float>(looks()) / static_cast<float>(std::minstd_rand::max()));
}

}  // namespace engine
