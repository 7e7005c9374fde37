#pragma once

#include <map>
#include <string>

#include "Prelude.h"

namespace mirel {

class HttpBuffer;

enum MRHttpStatus { kMRHttpOk, kMRHttpCannotConnect, kMRHttpTimedOut, kMRHttpError };

/// How a request ended. It is valid only during the callback that it is passed to.
class AsyncHttpResponse : public Object {
public:
    /// Not autoreleased, since the worker makes it.
    static Retained<AsyncHttpResponse> New(AsyncHttpRequest* request);
    bool Init(AsyncHttpRequest* request);

    AsyncHttpRequest* getRequest() const { return request_; }
    int getTag() const { return tag_; }
    MRJson* getUserData() const { return userData_; }

    /// `kMRHttpOk` whenever the server answered, be it with a 404.
    MRHttpStatus getStatus() const { return status_; }
    /// 0 without an answer.
    int getHttpCode() const { return httpCode_; }
    /// The server answered with a 200.
    bool isSuccess() const { return status_ == kMRHttpOk && httpCode_ == 200; }
    /// Empty except for `kMRHttpError`.
    const std::string& getErrorText() const { return errorText_; }
    /// Null without an answer.
    MRBuffer* getBody() const { return body_; }
    /// Empty when absent.
    std::string GetHeader(const std::string& name, bool ignoreCase) const;

    // For the client.
    void SetStatus(MRHttpStatus status, const std::string& errorText);
    void SetCURLcode(int code);
    /// Of several header blocks the last counts.
    void SetHeaders(const HttpBuffer* headerText);
    void SetBody(const HttpBuffer* body);

private:
    void ReadStatusLine(const std::string& line);
    void ReadHeaderLine(const std::string& line);

    AsyncHttpRequest* request_ = nullptr;
    int tag_ = 0;
    MRJson* userData_ = nullptr;  ///< held by the request
    MRHttpStatus status_ = kMRHttpOk;
    int httpCode_ = 0;
    std::string errorText_;
    std::map<std::string, std::string> headers_;
    Retained<MRBuffer> body_;
};

}  // namespace mirel
