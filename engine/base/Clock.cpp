/*
 * Answers requests for the time through one borrowed pointer, with the system's clock as the
 * fallback while it is null; seconds come from the steady clock, which a change of date does not
 * move, and wall time from the adjustable one.
 */
#include "base/Clock.h"

#include <chrono>

namespace engine {
namespace {

class SystemClock : public Clock {
public:
    double getSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    std::int64_t getWallMs() const override {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
    }
};

SystemClock systemClock;
Clock* installed = nullptr;

}  // namespace

Clock& Clock::Get() { return installed ? *installed : systemClock; }

void Clock::Install(Clock* clock) { installed = clock; }

}  // namespace engine
