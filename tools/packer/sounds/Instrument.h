#pragma once

#include <random>
#include <vector>

#include "core/Json.h"
#include "sounds/Score.h"
#include "sounds/Track.h"

namespace packer {

/// How a voice's notes sound: sine partials or filtered noise under an envelope.
class Instrument {
public:
    explicit Instrument(const Json& voice);

    /// Adds the note to the track; what does not fit is dropped.
    void Play(const Note& note, Track& track, std::minstd_rand& random) const;

private:
    enum class Noise { kNone, kLow, kBand };
    struct Partial {
        double ratio = 1, gain = 1;
        double decayRate = 0;  ///< factors of e per second
    };
    struct Wobble {
        double rate = 0, depth = 0;
    };

    static Wobble ReadWobble(const Json& pair);
    double PitchAt(const Note& note, double time) const;
    double LevelAt(const Note& note, double time) const;
    std::vector<double> MakeTone(const Note& note, size_t length) const;
    std::vector<double> MakeNoise(const Note& note, size_t length, std::minstd_rand& random) const;

    Noise noise_;
    double resonance_, attack_, release_, decayRate_, pan_;
    Wobble vibrato_, tremolo_;
    std::vector<double> glide_;
    std::vector<Partial> partials_;
};

}  // namespace packer
