#pragma once

#include <array>
#include <cstddef>
#include <numbers>
#include <vector>

namespace packer {

inline constexpr int kSampleRate = 44100;
inline constexpr double kCycle = 2 * std::numbers::pi;

inline size_t SamplesIn(double seconds) { return seconds > 0 ? static_cast<size_t>(seconds * kSampleRate) : 0; }

/// Stereo samples, left then right, at full scale between -1 and 1.
using Track = std::vector<std::array<float, 2>>;

/// Adds the echoes of a dark room; `amount` is their level beside the dry sound.
void AddReverb(Track& track, double amount);
/// Shortens the track by laying its end over its start, so that notes ring on across the joint of a loop.
void WrapRound(Track& track, size_t length);
/// Shortens the track and fades its last moments, so that it ends without a click.
void CutOff(Track& track, size_t length);
/// Brings the loudest tenth of a second to `decibels` below full scale, or as near as the peaks allow.
void SetLoudness(Track& track, double decibels);

}  // namespace packer
