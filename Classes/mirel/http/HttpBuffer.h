#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Prelude.h"

namespace mirel {

/// A chunk of received bytes. It is no engine object, so the worker thread may make it.
class HttpBuffer {
public:
    using List = std::vector<std::unique_ptr<HttpBuffer>>;

    explicit HttpBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

    static std::unique_ptr<HttpBuffer> New(std::uint64_t size);
    static std::unique_ptr<HttpBuffer> New(const char* data, std::uint64_t size);
    static std::unique_ptr<HttpBuffer> New(const unsigned char* data, std::uint64_t size);
    static std::unique_ptr<HttpBuffer> New(const MRBuffer* buffer);
    /// The chunks joined; null for a null list.
    static std::unique_ptr<HttpBuffer> New(const List* chunks);
    static std::uint64_t GetBuffersSize(const List* chunks);

    const std::string& getBytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace mirel
