#include "mirel/http/AsyncEasyHandler.h"

#include <curl/curl.h>

#include "base/Log.h"
#include "mirel/MRBuffer.h"

namespace mirel {

std::size_t WriteChunkCallback(const char* data, std::size_t size, std::size_t count, HttpBuffer::List* chunks) {
    if (!chunks) return 0;
    chunks->push_back(HttpBuffer::New(data, size * count));
    return size * count;
}

AsyncEasyHandler::AsyncEasyHandler(std::unique_ptr<AsyncHttpRequest> request)
    : request_(std::move(request)), response_(AsyncHttpResponse::New(request_.get())) {}

std::unique_ptr<AsyncEasyHandler> AsyncEasyHandler::New(std::unique_ptr<AsyncHttpRequest> request) {
    auto transfer = std::make_unique<AsyncEasyHandler>(std::move(request));
    if (!transfer->Init()) LogError("curl_easy_init fail");
    return transfer;
}

bool AsyncEasyHandler::Init() {
    handle_ = curl_easy_init();
    if (!handle_) return false;

    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");  // some URLs come from a server's answer
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);                 // the signal handlers are the host's
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, WriteChunkCallback);
    curl_easy_setopt(handle_, CURLOPT_URL, request_->getUrl().c_str());
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(request_->getTimeoutMs()));
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, &headerChunks_);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &bodyChunks_);
    if (curl_slist* headers = request_->GetHeaderList()) curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers);
    if (const MRBuffer* body = request_->getBody()) {
        curl_easy_setopt(handle_, CURLOPT_POST, 1L);
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body->getData());
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->getSize()));
    }
    return true;
}

void AsyncEasyHandler::ReleaseCurl() { curl_easy_cleanup(std::exchange(handle_, nullptr)); }

void AsyncEasyHandler::ReleaseHttpBuffers() {
    headerChunks_.clear();
    bodyChunks_.clear();
}

void AsyncEasyHandler::FlushResponse() {
    response_->SetHeaders(HttpBuffer::New(&headerChunks_).get());
    response_->SetBody(HttpBuffer::New(&bodyChunks_).get());
    ReleaseHttpBuffers();
}

void AsyncEasyHandler::Deliver() {
    if (response_->getStatus() == kMRHttpOk) FlushResponse();
    request_->Answer(response_);
}

}  // namespace mirel
