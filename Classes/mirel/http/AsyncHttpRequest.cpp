/*
 * Holds what one transfer needs and turns the stored headers into the list that libcurl reads,
 * which the request owns until it is destroyed.
 */
#include "mirel/http/AsyncHttpRequest.h"

#include <curl/curl.h>

#include "mirel/MRBuffer.h"
#include "mirel/MRJson.h"

namespace mirel {
namespace {

// A plain int is enough, since requests are made on the drawing thread only.
int nextRequestId = 1;

}  // namespace

AsyncHttpRequest::AsyncHttpRequest(int tag) : id_(nextRequestId++), tag_(tag) {}

AsyncHttpRequest::~AsyncHttpRequest() { curl_slist_free_all(headerList_); }

void AsyncHttpRequest::setUserData(MRJson* userData) { userData_ = userData; }

void AsyncHttpRequest::SetBody(MRBuffer* body) { body_ = body; }

void AsyncHttpRequest::SetCallback(Object* target, Selector<AsyncHttpResponse> callback) {
    target_ = target;
    callback_ = std::move(callback);
}

curl_slist* AsyncHttpRequest::GetHeaderList() {
    if (headerList_) return headerList_;
    for (const auto& [name, value] : headers_)
        headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
    return headerList_;
}

}  // namespace mirel
