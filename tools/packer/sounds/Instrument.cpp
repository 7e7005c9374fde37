/*
 * Synthesises the notes of one voice and mixes them into a stereo track. The constructor turns the
 * manifest's values into rates and limits once; playing a note then makes raw samples, from sine
 * partials or filtered noise, and shapes them with the envelope, tremolo and pan. Both sources
 * follow the same gliding pitch and apply the decay themselves. Noise also draws from the shared
 * random generator for each sample, so the order in which notes are played affects the sound.
 */
#include "sounds/Instrument.h"

#include <algorithm>
#include <cmath>

#include "core/Interpolate.h"

namespace packer {
namespace {

/// Partials above this would be shrill, and soon fold back as false tones.
constexpr double kHighestPitch = 12000;
// Attack and release are divisors in the envelope, so they may not be zero; a short ramp also
// avoids a click.
constexpr double kShortestEdge = 0.0005;

double Ease(double progress) {
    progress = std::clamp(progress, 0.0, 1.0);
    // The curve is flat at both ends, so ramps start and stop without a corner: 0.25 gives about
    // 0.16, and 0.5 gives 0.5.
    return progress * progress * (3 - 2 * progress);
}

double Seconds(size_t samples) { return static_cast<double>(samples) / kSampleRate; }

}  // namespace

Instrument::Instrument(const Json& voice)
    : noise_(static_cast<Noise>(voice["noise"].Choice({"none", "low", "band"}))),
      resonance_(std::max(0.5, voice["resonance"].Number(1))),
      attack_(std::max(kShortestEdge, voice["attack"].Number(0.004))),
      release_(std::max(kShortestEdge, voice["release"].Number(0.05))),
      decayRate_(voice["decay"].Number(0) > 0 ? 1 / voice["decay"].Number() : 0),
      pan_(std::clamp(voice["pan"].Number(0), -1.0, 1.0)),
      vibrato_(ReadWobble(voice["vibrato"])),
      tremolo_(ReadWobble(voice["tremolo"])),
      glide_(voice["glide"] ? voice["glide"].Numbers() : std::vector<double>{0}) {
    for (const Json& partial : voice["partials"].Items()) {
        const std::vector<double> numbers = partial.Numbers(3);
        // The third number speeds up the partial's decay: a decay of 0.5 seconds is a rate of 2,
        // and a factor of 2 makes it 4. Without a decay the rate stays 0 and the partial does not
        // fade.
        partials_.push_back({numbers[0], numbers[1], decayRate_ * numbers[2]});
    }
    if (partials_.empty()) partials_.push_back({1, 1, decayRate_});
}

Instrument::Wobble Instrument::ReadWobble(const Json& pair) {
    return pair ? Wobble{pair.Numbers(2)[0], pair.Numbers(2)[1]} : Wobble{};
}

double Instrument::PitchAt(const Note& note, double time) const {
    const double semitones =
        Interpolate(glide_, time / (note.hold + release_)) + vibrato_.depth * std::sin(kCycle * vibrato_.rate * time);
    return note.pitch * std::exp2(semitones / 12);
}

double Instrument::LevelAt(const Note& note, double time) const {
    const double dip = tremolo_.depth * (1 - std::cos(kCycle * tremolo_.rate * time)) / 2;
    // Rise and fall are multiplied, so a note released before its attack is over still fades
    // without a jump. The fall starts at the end of the hold and reaches zero one release later.
    return note.gain * Ease(time / attack_) * Ease(1 - (time - note.hold) / release_) * (1 - dip);
}

std::vector<double> Instrument::MakeTone(const Note& note, size_t length) const {
    std::vector<double> phases(length), samples(length);
    // The phase is summed sample by sample because the pitch changes; multiplying the current
    // pitch by the time would make the wave jump during a glide.
    for (size_t at = 1; at < length; ++at)
        phases[at] = phases[at - 1] + kCycle * PitchAt(note, Seconds(at)) / kSampleRate;
    for (const Partial& partial : partials_) {
        if (note.pitch * partial.ratio > kHighestPitch) continue;
        // Multiplying by this factor once per sample gives the exponential decay without computing
        // it anew each time.
        const double remaining = std::exp(-partial.decayRate / kSampleRate);
        double gain = partial.gain;
        for (size_t at = 0; at < length; ++at, gain *= remaining)
            samples[at] += gain * std::sin(phases[at] * partial.ratio);
    }
    return samples;
}

/// White noise through a two-pole filter tuned to the pitch, at about the same level whatever the filter lets through.
std::vector<double> Instrument::MakeNoise(const Note& note, size_t length, std::minstd_rand& random) const {
    std::vector<double> samples(length);
    double bandState = 0, lowState = 0, smoothed = 0;
    for (size_t at = 0; at < length; ++at) {
        // The tangent corrects the filter's tuning for the sample rate. The limit keeps the pitch
        // well below the point where the tangent runs away.
        const double tuning = std::tan(kCycle / 2 * std::min(PitchAt(note, Seconds(at)), kHighestPitch) / kSampleRate);
        const double band =
            (bandState + tuning * (Swing(random) - lowState)) / (1 + tuning * (tuning + 1 / resonance_));
        const double low = lowState + tuning * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // A band filter alone leaves too much hiss above its pitch.
        smoothed += ((noise_ == Noise::kLow ? low : band) - smoothed) * (1 - std::exp(-4 * tuning));
        // More noise passes as the pitch or the resonance rises, and the square root evens that
        // out.
        samples[at] = smoothed / std::sqrt(4 * tuning * resonance_) * std::exp(-decayRate_ * Seconds(at));
    }
    return samples;
}

void Instrument::Play(const Note& note, Track& track, std::minstd_rand& random) const {
    // Limiting the start to the track's size keeps the unsigned subtraction below from wrapping
    // round; a note beyond the end gets length 0.
    const size_t start = std::min(SamplesIn(note.start), track.size());
    const size_t length = std::min(SamplesIn(note.hold + release_), track.size() - start);
    const auto samples = noise_ == Noise::kNone ? MakeTone(note, length) : MakeNoise(note, length, random);
    for (size_t at = 0; at < length; ++at) {
        const double sample = samples[at] * LevelAt(note, Seconds(at));
        // In the middle both sides get the full sample; a pan of 0.5 gives 0.5 on the first
        // channel and 1.5 on the second.
        track[start + at][0] += static_cast<float>(sample * (1 - pan_));
        track[start + at][1] += static_cast<float>(sample * (1 + pan_));
    }
}

}  // namespace packer
