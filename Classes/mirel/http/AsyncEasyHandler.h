#pragma once

#include <cstddef>
#include <memory>

#include "mirel/http/AsyncHttpRequest.h"
#include "mirel/http/AsyncHttpResponse.h"
#include "mirel/http/HttpBuffer.h"

namespace mirel {

/// Appends what was received to a list of chunks. Gives the byte count, or 0, which fails the transfer.
std::size_t WriteChunkCallback(const char* data, std::size_t size, std::size_t count, HttpBuffer::List* chunks);

/// One transfer: a request, its response and the libcurl handle between them. It belongs to the worker while in
/// flight, and to the drawing thread once the handle has been released.
class AsyncEasyHandler {
public:
    explicit AsyncEasyHandler(std::unique_ptr<AsyncHttpRequest> request);
    AsyncEasyHandler(const AsyncEasyHandler&) = delete;
    AsyncEasyHandler& operator=(const AsyncEasyHandler&) = delete;
    ~AsyncEasyHandler() { ReleaseCurl(); }

    /// When libcurl has no handle to give, the transfer comes without one, so that its request can still be answered.
    static std::unique_ptr<AsyncEasyHandler> New(std::unique_ptr<AsyncHttpRequest> request);

    void* getHandle() const { return handle_; }
    AsyncHttpResponse& getResponse() const { return *response_; }

    void ReleaseCurl();
    void ReleaseHttpBuffers();
    /// Moves the received chunks into the response.
    void FlushResponse();
    /// Calls the request's callback. Drawing thread only.
    void Deliver();

private:
    bool Init();

    void* handle_ = nullptr;
    std::unique_ptr<AsyncHttpRequest> request_;
    Retained<AsyncHttpResponse> response_;
    HttpBuffer::List headerChunks_;
    HttpBuffer::List bodyChunks_;
};

}  // namespace mirel
