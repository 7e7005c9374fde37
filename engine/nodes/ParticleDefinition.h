#pragma once

#include <string>
#include <vector>

#include "base/Forward.h"
#include "base/Geometry.h"
#include "base/Object.h"

namespace engine {

/// The contents of a particle file: a property list whose keys are the names of the fields below. Only `sheet` and
/// `frames` are required. A `Range` is written as one number or as [low, high], from which each particle draws its
/// own value; a `Point` is [x, y]. Lengths are points, times seconds, angles degrees counter-clockwise from +x.
class ParticleDefinition : public Object {
public:
    /// No system holds more at once.
    static constexpr int kMostParticles = 2000;

    struct Range {
        float low = 0;
        float high = 0;
    };

    /// Null, with one log line, when the file or a picture that it names is missing or damaged.
    static ParticleDefinition* Load(const std::string& file);

    /// `sheet` is the package path of a sheet, and `frames` names frames of it; each particle shows one of them.
    std::vector<Retained<SpriteFrame>> frames;
    float glow = 0;  ///< 0 covers what is behind, 1 only adds light

    int burst = 0;        ///< particles born at the start
    float rate = 0;       ///< particles born per second afterwards
    float duration = -1;  ///< for how long; negative is for ever
    Range life{1, 1};
    bool trail = false;  ///< particles stay where they were born when the emitter moves, whatever its mode

    Point area;           ///< born up to this far to either side of the emitter
    Range radius;         ///< and this far from there, along their direction
    Range angle{0, 360};  ///< their direction
    Range speed;
    Point gravity;
    float drag = 0;  ///< the speed decays by this factor of e per second
    float sway = 0;  ///< how far they wander from side to side

    Range size{8, 8};  ///< the width at birth; the height keeps the frame's proportion
    float growth = 1;  ///< the size at death over the size at birth
    Range rotation;
    Range spin;            ///< per second
    bool aligned = false;  ///< the picture's +x axis starts along the direction

    /// Texts "#rrggbbaa", spread evenly over a particle's life.
    std::vector<Color> colors{kWhite};
};

}  // namespace engine
