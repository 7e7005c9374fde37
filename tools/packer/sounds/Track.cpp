/*
 * Works on a finished mix in place: echoes first, then the new length, then the level. The level
 * comes last because echoes, folding and fading all change the peaks and the power that it
 * measures. The reverb runs several echo lines side by side and smears their sum, with slightly
 * longer lines on the right so that the two sides differ.
 */
#include "sounds/Track.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"

namespace packer {
namespace {

/// Delays in samples, without common factors so that the echoes never line up.
constexpr std::array<size_t, 6> kEchoDelays{1327, 1499, 1693, 1889, 2111, 2357};
constexpr std::array<size_t, 3> kSmearDelays{241, 379, 547};
constexpr size_t kRightExtraDelay = 31;
constexpr float kEchoFeedback = 0.8f, kEchoBrightness = 0.45f, kSmear = 0.6f;
/// Keeps dying echoes from becoming denormal numbers, which are very slow to compute with.
constexpr float kInaudible = 1e-20f;

constexpr double kLoudnessWindow = 0.1;
/// Leaves room for the encoder's overshoot.
constexpr double kHighestPeak = 0.7;

}  // namespace

void AddReverb(Track& track, double amount) {
    for (const size_t channel : {0, 1}) {
        std::vector<float> wet(track.size());
        for (const size_t delay : kEchoDelays) {
            std::vector<float> line(delay + channel * kRightExtraDelay);
            float dulled = 0;
            for (size_t at = 0; at < track.size(); ++at) {
                // The slot was written `line.size()` samples ago. It has to be read into `wet`
                // before the new input replaces it.
                float& echo = line[at % line.size()];
                wet[at] += echo / kEchoDelays.size();
                dulled += (echo - dulled) * kEchoBrightness;
                echo = track[at][channel] + dulled * kEchoFeedback + kInaudible;
            }
        }
        // Each pass is an all-pass filter, which spreads the echoes in time but keeps the balance
        // of frequencies.
        for (const size_t delay : kSmearDelays) {
            std::vector<float> line(delay);
            for (size_t at = 0; at < track.size(); ++at) {
                const float delayed = line[at % delay], fed = wet[at] + delayed * kSmear;
                wet[at] = delayed - fed * kSmear;
                line[at % delay] = fed;
            }
        }
        for (size_t at = 0; at < track.size(); ++at) track[at][channel] += static_cast<float>(amount) * wet[at];
    }
}

void WrapRound(Track& track, size_t length) {
    // A tail longer than the loop goes round repeatedly: 4 s over a loop of 1 s is laid down four
    // times. `length` must not be zero.
    for (size_t at = length; at < track.size(); ++at) {
        for (const size_t channel : {0, 1}) track[at % length][channel] += track[at][channel];
    }
    track.resize(length);
}

void CutOff(Track& track, size_t length) {
    track.resize(length);
    // The last sample gets a gain of 0, and the gain nears 1 a fifth of the length earlier.
    const size_t fade = length / 5;
    for (size_t left = 0; left < fade; ++left) {
        const double gain = (1 - std::cos(kCycle / 2 * static_cast<double>(left) / static_cast<double>(fade))) / 2;
        for (float& sample : track[length - 1 - left]) sample *= static_cast<float>(gain);
    }
}

void SetLoudness(Track& track, double decibels) {
    const size_t window = SamplesIn(kLoudnessWindow);
    const auto powerAt = [&](size_t at) { return (track[at][0] * track[at][0] + track[at][1] * track[at][1]) / 2.0; };
    double energy = 0, loudest = 0, peak = 0;
    for (size_t at = 0; at < track.size(); ++at) {
        // A running sum: the newest sample enters as the one a window ago leaves.
        energy += powerAt(at) - (at >= window ? powerAt(at - window) : 0);
        loudest = std::max(loudest, energy / static_cast<double>(window));
        for (const float sample : track[at]) peak = std::max<double>(peak, std::abs(sample));
    }
    if (loudest == 0) throw Error("the sound is silent");
    // At -18 dB the target is about 0.126. A loudest window of 0.063 asks for a gain of 2, but a
    // peak of 0.5 limits it to 1.4.
    const double gain = std::min(std::pow(10, decibels / 20) / std::sqrt(loudest), kHighestPeak / peak);
    for (auto& pair : track) {
        for (float& sample : pair) sample *= static_cast<float>(gain);
    }
}

}  // namespace packer
