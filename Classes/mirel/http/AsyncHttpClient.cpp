// The drawing thread's side of the client.
#include "mirel/http/AsyncHttpClient.h"

#include <curl/curl.h>

#include "base/Log.h"
#include "mirel/http/AsyncEasyHandler.h"

namespace mirel {

// The destructor needs the complete type of the transfers and this constructor may need it too, so
// both are defined here rather than in the header, which only declares that class.
AsyncHttpClient::AsyncHttpClient() = default;

AsyncHttpClient::~AsyncHttpClient() { Release(); }

std::unique_ptr<AsyncHttpClient> AsyncHttpClient::New() {
    // When `Init` fails, the client dies here and its destructor undoes whatever part had
    // succeeded.
    auto client = std::make_unique<AsyncHttpClient>();
    return client->Init() ? std::move(client) : nullptr;
}

bool AsyncHttpClient::Init() {
    pthread_t worker{};
    // libcurl comes first because the worker uses `multi_` as soon as it runs. `worker_` is set
    // only after the thread exists, so `Release` joins nothing that was never started.
    if (!InitCurl() || pthread_create(&worker, nullptr, pthread_run, this) != 0) return false;
    worker_ = worker;
    return true;
}

bool AsyncHttpClient::InitCurl() {
    if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK) return false;
    multi_ = curl_multi_init();
    // `ReleaseCurl` returns early without a multi handle, so the global init has to be balanced
    // here.
    if (!multi_) curl_global_cleanup();
    return multi_ != nullptr;
}

void AsyncHttpClient::Release() {
    {
        const std::lock_guard lock(requestMutex_);  // or the worker could miss it on its way into a wait
        running_ = false;
    }
    NotifyRequests();
    // `inFlight_` has no lock, so it may be touched here only once the worker has ended.
    if (worker_) pthread_join(*worker_, nullptr);

    while (!inFlight_.empty()) RemoveHandle(inFlight_.begin()->second.get());
    ReleaseCurl();
}

void AsyncHttpClient::ReleaseCurl() {
    if (!multi_) return;
    curl_multi_cleanup(std::exchange(multi_, nullptr));
    curl_global_cleanup();
}

std::unique_ptr<AsyncHttpRequest> AsyncHttpClient::CreateRequest(const std::string& url, MRBuffer* body, Object* target,
                                                                 Selector<AsyncHttpResponse> callback, int tag,
                                                                 MRJson* userData, long long timeoutMs) {
    auto request = std::make_unique<AsyncHttpRequest>(tag);
    request->setUrl(url);
    request->SetBody(body);
    request->setTimeoutMs(timeoutMs);
    request->SetCallback(target, std::move(callback));
    request->setUserData(userData);
    return request;
}

int AsyncHttpClient::Request(std::unique_ptr<AsyncHttpRequest> request) {
    if (!request) {
        LogError("request is NULL");
        return -1;
    }
    // Read before the move, after which `request` is empty and the worker may already have taken
    // the object.
    const int id = request->getId();
    {
        const std::lock_guard lock(requestMutex_);
        pending_.push_back(std::move(request));
    }
    NotifyRequests();
    return id;
}

int AsyncHttpClient::Request(const std::string& url, MRBuffer* body, Object* target,
                             Selector<AsyncHttpResponse> callback, int tag, MRJson* userData, long long timeoutMs) {
    return Request(CreateRequest(url, body, target, std::move(callback), tag, userData, timeoutMs));
}

void AsyncHttpClient::Update() {
    std::vector<Transfer> finished;
    {
        const std::lock_guard lock(responseMutex_);
        // The callbacks run outside the lock, so the worker can go on adding results; those wait
        // for the next `Update`.
        finished.swap(finished_);
    }
    for (Transfer& transfer : finished) {
        transfer->Deliver();
        // Drops the request and its references on this thread, before the next callback runs.
        transfer.reset();
    }
}

}  // namespace mirel
