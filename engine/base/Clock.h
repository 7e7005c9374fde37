#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// The only source of time. The system's clock serves until another is installed.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary start; never runs backwards.
    virtual double getSeconds() const = 0;
    /// Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t getWallMs() const = 0;

    static Clock& Get();
    /// `clock` must outlive its use; null brings the system's clock back.
    static void Install(Clock* clock);
};

/// The wall clock, in milliseconds since the epoch.
inline std::int64_t NowMs() { return Clock::Get().getWallMs(); }

/// A clock that moves only when told to.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t wallMs) : wallMsAtZero_(wallMs) {}

    void Advance(double seconds) { seconds_ += seconds; }
    /// Sets the wall clock alone, as a user changing the date would.
    void setWallMs(std::int64_t wallMs) { wallMsAtZero_ += wallMs - getWallMs(); }

    double getSeconds() const override { return seconds_; }
    std::int64_t getWallMs() const override { return wallMsAtZero_ + std::llround(seconds_ * 1000); }

private:
    std::int64_t wallMsAtZero_;
    double seconds_ = 0;
};

}  // namespace engine
