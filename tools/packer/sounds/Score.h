#pragma once

#include <random>
#include <vector>

#include "core/Json.h"

namespace packer {

/// Times are in seconds and the pitch in hertz.
struct Note {
    double start = 0, hold = 0, pitch = 0, gain = 1;
};

/// A number from -1 to 1. The standard distributions differ between libraries, and a recipe must always sound the same.
inline double Swing(std::minstd_rand& random) { return 2.0 * random() / std::minstd_rand::max() - 1; }

/// When and how high a voice plays: its "notes" or its one "pitch", as often as its "repeat" says.
std::vector<Note> ListNotes(const Json& voice, std::minstd_rand& random);

}  // namespace packer
