#pragma once

#include <array>
#include <cstring>

namespace engine {

/// Tells the timers of one node apart by the member function that they call.
class TimerId {
public:
    template <class Class, class Signature>
    TimerId(Signature Class::*handler) {
        static_assert(sizeof handler <= sizeof bytes_);
        std::memcpy(bytes_.data(), &handler, sizeof handler);
    }

    bool operator==(const TimerId&) const = default;

private:
    std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

}  // namespace engine
