/*
 * Makes chunks from a size, raw memory, an engine buffer or a list of other chunks. Each one owns
 * a copy of its bytes, zeros included, so the source may go away afterwards.
 */
#include "mirel/http/HttpBuffer.h"

#include "base/Log.h"
#include "mirel/MRBuffer.h"

namespace mirel {

std::unique_ptr<HttpBuffer> HttpBuffer::New(std::uint64_t size) {
    return std::make_unique<HttpBuffer>(std::string(size, '\0'));
}

std::unique_ptr<HttpBuffer> HttpBuffer::New(const char* data, std::uint64_t size) {
    return std::make_unique<HttpBuffer>(std::string(data, size));
}

std::unique_ptr<HttpBuffer> HttpBuffer::New(const unsigned char* data, std::uint64_t size) {
    return New(reinterpret_cast<const char*>(data), size);
}

// The buffer must not be null.
std::unique_ptr<HttpBuffer> HttpBuffer::New(const MRBuffer* buffer) {
    return New(buffer->getData(), buffer->getSize());
}

std::unique_ptr<HttpBuffer> HttpBuffer::New(const List* chunks) {
    // Only a missing list gives null; an empty one gives an empty buffer.
    if (!chunks) {
        LogError("http_buffers is NULL");
        return nullptr;
    }
    std::string joined;
    joined.reserve(GetBuffersSize(chunks));
    for (const auto& chunk : *chunks) {
        // Null entries are skipped here and count as 0 in `GetBuffersSize`: sizes 3, null and 5
        // join to 8 bytes.
        if (chunk) joined += chunk->bytes_;
    }
    return std::make_unique<HttpBuffer>(std::move(joined));
}

std::uint64_t HttpBuffer::GetBuffersSize(const List* chunks) {
    std::uint64_t size = 0;
    for (const auto& chunk : *chunks) size += chunk ? chunk->bytes_.size() : 0;
    return size;
}

}  // namespace mirel
