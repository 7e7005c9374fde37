#pragma once

#include <cstdint>

namespace engine {

/// Seeds `lrand48` and both sources below.
void SeedRandom(std::uint32_t seed);

/// 32 random bits from a source that is independent of `lrand48`.
std::uint32_t RandomBits();

/// A number from `low` to `high` for effects that are only looked at; drawing one never changes the game's luck.
float RandomLook(float low, float high);

}  // namespace engine
