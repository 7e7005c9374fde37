/*
 * Turns the raw outcome of a transfer into what a callback can read: a status, an HTTP code, a map
 * of headers and a body. The status comes from libcurl's result, the HTTP code only from the
 * header text, so the two are set independently. Malformed lines are logged and skipped without
 * changing the status.
 */
#include "mirel/http/AsyncHttpResponse.h"

#include <curl/curl.h>

#include "base/Log.h"
#include "mirel/MRBuffer.h"
#include "mirel/Strings.h"
#include "mirel/http/AsyncHttpRequest.h"
#include "mirel/http/HttpBuffer.h"

namespace mirel {

Retained<AsyncHttpResponse> AsyncHttpResponse::New(AsyncHttpRequest* request) {
    auto response = CreateRetained<AsyncHttpResponse>();
    response->Init(request);
    return response;
}

bool AsyncHttpResponse::Init(AsyncHttpRequest* request) {
    // A bare pointer, as is the user data: both are good only while the request lives.
    request_ = request;
    tag_ = request->getTag();
    userData_ = request->getUserData();
    return true;
}

std::string AsyncHttpResponse::GetHeader(const std::string& name, bool ignoreCase) const {
    for (const auto& [key, value] : headers_) {
        // Keys keep the server's case, so `A` and `a` can both be present. When case is ignored,
        // the first in map order wins.
        if (ignoreCase ? mrGetLower(key) == mrGetLower(name) : key == name) return value;
    }
    return {};
}

void AsyncHttpResponse::SetStatus(MRHttpStatus status, const std::string& errorText) {
    status_ = status;
    errorText_ = errorText;
}

void AsyncHttpResponse::SetCURLcode(int code) {
    switch (code) {
        case CURLE_OK: return SetStatus(kMRHttpOk, {});
        case CURLE_COULDNT_CONNECT: return SetStatus(kMRHttpCannotConnect, {});
        case CURLE_OPERATION_TIMEDOUT: return SetStatus(kMRHttpTimedOut, {});
        // Code 6, for example, becomes `kMRHttpError` with the text "curl code 6".
        default: return SetStatus(kMRHttpError, mrFormat("curl code %d", code));
    }
}

void AsyncHttpResponse::SetHeaders(const HttpBuffer* headerText) {
    if (!headerText) return LogWarning("response header is NULL");

    std::vector<std::string> blocks = mrSplit(headerText->getBytes(), "\r\n\r\n");
    // The text normally ends in a blank line, which leaves an empty last piece. A 100 block
    // followed by a 200 block gives three pieces; without the empty one, the 200 block is the
    // last.
    if (blocks.size() > 1 && blocks.back().empty()) blocks.pop_back();
    const std::vector<std::string> lines = mrSplit(blocks.back(), "\r\n");
    ReadStatusLine(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) ReadHeaderLine(mrStrip(lines[i]));
}

void AsyncHttpResponse::ReadStatusLine(const std::string& line) {
    const std::vector<std::string> words = mrSplit(line, " ");
    if (words.size() < 2) return LogWarning("invalid response status line: %s", line.c_str());
    // "HTTP/1.1 404 Not Found" gives 404.
    httpCode_ = mrToInt(words[1]);
}

void AsyncHttpResponse::ReadHeaderLine(const std::string& line) {
    if (line.empty()) return;
    // The limit of 1 is for values that hold colons themselves, such as "10:20:30".
    const std::vector<std::string> pair = mrSplit(line, ":", 1);
    if (pair.size() < 2) return LogWarning("invalid header line: %s", line.c_str());
    // A repeated header overwrites the one before it.
    headers_[mrStrip(pair[0])] = mrStrip(pair[1]);
}

void AsyncHttpResponse::SetBody(const HttpBuffer* body) { body_ = body ? MRBuffer::New(body->getBytes()) : nullptr; }

}  // namespace mirel
