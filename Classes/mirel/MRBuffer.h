#pragma once

#include <cstdint>
#include <string>

#include "Prelude.h"

namespace mirel {

/// Reference-counted bytes, such as the body of a request or of a response.
class MRBuffer : public Object {
public:
    explicit MRBuffer(std::string text) : bytes_(std::move(text)) {}

    static MRBuffer* New(std::string text) { return Create<MRBuffer>(std::move(text)); }
    static MRBuffer* Copy(const char* data, std::uint64_t size) { return New(std::string(data, size)); }

    /// A zero byte follows them, which the size does not count.
    const char* getData() const { return bytes_.c_str(); }
    std::uint64_t getSize() const { return bytes_.size(); }
    const std::string& getText() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace mirel
