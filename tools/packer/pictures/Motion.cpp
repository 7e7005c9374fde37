/*
 * Turns manifest numbers and a frame's position in its sequence into movement, by two separate
 * routes. Parts of a drawing are posed before rendering, through a transform and an opacity; waves
 * work on finished pixels, shifting rows or columns while the oversized picture is averaged down.
 * Both take their time from the same count of cycles, so a looping motion and a wave with equal
 * cycles and phase stay in step.
 */
#include "pictures/Motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/Interpolate.h"
#include "core/Text.h"

namespace packer {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// How many of its cycles a motion has gone through by this frame.
double CyclesAt(const Json& motion, Frame frame) {
    // A loop stops one step short of the full cycle, because its first frame comes next: four
    // frames give 0, 0.25, 0.5 and 0.75. Without a loop the last frame reaches 1, and the maximum
    // keeps a single frame from dividing by zero.
    const double steps = motion["loop"].Flag(true) ? frame.count : std::max(1, frame.count - 1);
    return frame.index / steps * motion["cycles"].Number(1) + motion["phase"].Number(0);
}

}  // namespace

void ApplyMotion(Drawing& drawing, const Json& motion, Frame frame) {
    motion.AllowOnly({"part", "pivot", "rotate", "spin", "x", "y", "scale", "scaleX", "scaleY", "opacity", "cycles",
                      "phase", "loop"});
    const double time = CyclesAt(motion, frame);
    const auto valueOf = [&](const char* key, double rest) {
        if (!motion[key].isList()) return rest + motion[key].Number(0) * std::sin(kTurn * time);
        std::vector<double> values = motion[key].Numbers();
        if (!motion["loop"].Flag(true)) return Interpolate(values, time);
        // Repeating the first value lets the last one run back into it. Subtracting the floor
        // wraps later cycles and negative phases into the range from 0 to 1.
        values.push_back(values.front());
        return Interpolate(values, time - std::floor(time));
    };
    // A scale of zero cannot be inverted, and the renderer would ignore the whole transform.
    const auto scaleOf = [&](const char* key) {
        const double scale = valueOf(key, 1) * valueOf("scale", 1);
        return std::abs(scale) < 0.001 ? 0.001 : scale;
    };

    const std::string part = motion["part"].Text("");
    const auto pivot = motion["pivot"] ? motion["pivot"].Numbers(2) : std::vector<double>{0, 0};
    // SVG applies this list from right to left: the pivot goes to the origin, the part is scaled
    // and turned there, then moved back with the offset added.
    drawing.Transform(part, Join("translate(", pivot[0] + valueOf("x", 0), ' ', pivot[1] + valueOf("y", 0), ") rotate(",
                                 valueOf("rotate", 0) + motion["spin"].Number(0) * time, ") scale(", scaleOf("scaleX"),
                                 ' ', scaleOf("scaleY"), ") translate(", -pivot[0], ' ', -pivot[1], ')'));
    if (const Json opacity = motion["opacity"]) {
        // The dip runs from 0 to 1 and back within a cycle, so an opacity of 0.4 fades from 1 to
        // 0.6 at half time.
        const double dip = (1 - std::cos(kTurn * time)) / 2;
        drawing.Fade(part, opacity.isList() ? valueOf("opacity", 1) : 1 - opacity.Number() * dip);
    }
}

Image ApplyWave(const Image& large, int oversampling, const Json& wave, Frame frame) {
    wave.AllowOnly({"along", "amplitude", "envelope", "waves", "cycles", "phase"});
    const bool alongX = wave["along"].Choice({"x", "y"}) == 0;
    const int length = alongX ? large.getWidth() : large.getHeight();
    const int breadth = alongX ? large.getHeight() : large.getWidth();
    const auto envelope = wave["envelope"] ? wave["envelope"].Numbers() : std::vector<double>{1};

    std::vector<double> shifts;
    for (int along = 0; along < length; ++along) {
        const double position = (along + 0.5) / length;
        const double angle = kTurn * (CyclesAt(wave, frame) + position * wave["waves"].Number(1));
        // The amplitude is given in pixels of the result, so it is scaled up to those of the large
        // picture.
        shifts.push_back(wave["amplitude"].Number() * oversampling * Interpolate(envelope, position) * std::sin(angle));
    }

    return Image::Generate(large.getWidth() / oversampling, large.getHeight() / oversampling, [&](int x, int y) {
        std::array<double, 4> sum{};
        const auto add = [&](int along, int across, double weight) {
            if (across < 0 || across >= breadth) return;
            const Pixel pixel = alongX ? large.At(along, across) : large.At(across, along);
            sum = {sum[0] + pixel.blue * weight, sum[1] + pixel.green * weight, sum[2] + pixel.red * weight,
                   sum[3] + pixel.alpha * weight};
        };
        for (int sample = 0; sample < oversampling * oversampling; ++sample) {
            const int along = (alongX ? x : y) * oversampling + sample / oversampling;
            const double across = (alongX ? y : x) * oversampling + sample % oversampling - shifts[along];
            // A shift rarely hits a whole pixel, so two neighbours share the sample: 4.25 takes
            // 0.75 of pixel 4 and 0.25 of pixel 5. Rounding down, unlike a plain cast, also holds
            // for negative positions.
            const int before = static_cast<int>(std::floor(across));
            add(along, before, 1 - (across - before));
            add(along, before + 1, across - before);
        }
        const auto mean = [&](int channel) {
            return static_cast<uint8_t>(std::lround(sum[channel] / oversampling / oversampling));
        };
        return Pixel{mean(0), mean(1), mean(2), mean(3)};
    });
}

}  // namespace packer
