#pragma once

#include <map>
#include <string>

#include "mirel/Selector.h"

struct curl_slist;

namespace mirel {

/// What to fetch and whom to tell. It keeps its body, target and user data alive, so it is made and destroyed on the
/// drawing thread; in between the worker only reads them.
class AsyncHttpRequest {
public:
    /// The tag tells the callback which kind of request is answered.
    explicit AsyncHttpRequest(int tag);
    AsyncHttpRequest(const AsyncHttpRequest&) = delete;
    AsyncHttpRequest& operator=(const AsyncHttpRequest&) = delete;
    ~AsyncHttpRequest();

    /// Counts up from 1 through a run.
    int getId() const { return id_; }
    int getTag() const { return tag_; }

    const std::string& getUrl() const { return url_; }
    void setUrl(const std::string& url) { url_ = url; }
    long long getTimeoutMs() const { return timeoutMs_; }
    void setTimeoutMs(long long timeoutMs) { timeoutMs_ = timeoutMs; }
    MRJson* getUserData() const { return userData_; }
    void setUserData(MRJson* userData);

    /// A body makes the request a POST, and null a GET again.
    void SetBody(MRBuffer* body);
    MRBuffer* getBody() const { return body_; }
    bool isGet() const { return !body_; }

    void SetHeader(const std::string& name, const std::string& value) { headers_[name] = value; }
    /// Built once, from the headers set by then; null when there are none.
    curl_slist* GetHeaderList();

    void SetCallback(Object* target, Selector<AsyncHttpResponse> callback);
    void Answer(AsyncHttpResponse* response) const { callback_(target_, response); }

private:
    int id_;
    int tag_;
    std::string url_;
    long long timeoutMs_ = 10000;
    std::map<std::string, std::string> headers_;
    curl_slist* headerList_ = nullptr;
    Retained<MRBuffer> body_;
    Retained<MRJson> userData_;
    Retained<Object> target_;
    Selector<AsyncHttpResponse> callback_;
};

}  // namespace mirel
