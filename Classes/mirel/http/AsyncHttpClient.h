#pragma once

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "mirel/MRBuffer.h"
#include "mirel/http/AsyncHttpRequest.h"
#include "mirel/http/AsyncHttpResponse.h"

namespace mirel {

class AsyncEasyHandler;

/// Runs http and https requests on one worker thread. Each is answered exactly once, whatever its outcome, inside a
/// later `Update`, and keeps its target alive until then. Everything public is for the drawing thread.
class AsyncHttpClient {
public:
    /// What the game allows each of its requests.
    static constexpr long long kGameTimeoutMs = 60000;

    AsyncHttpClient();
    /// Stops the worker. Requests that were not answered yet never are.
    ~AsyncHttpClient();

    /// Null when the worker cannot be started.
    static std::unique_ptr<AsyncHttpClient> New();

    /// A request that is not queued yet: a POST of `body`, or a GET when that is null.
    static std::unique_ptr<AsyncHttpRequest> CreateRequest(const std::string& url, MRBuffer* body, Object* target,
                                                           Selector<AsyncHttpResponse> callback, int tag = 0,
                                                           MRJson* userData = nullptr,
                                                           long long timeoutMs = kGameTimeoutMs);
    /// Queues the request and gives its id; -1 for null.
    int Request(std::unique_ptr<AsyncHttpRequest> request);
    int Request(const std::string& url, MRBuffer* body, Object* target, Selector<AsyncHttpResponse> callback,
                int tag = 0, MRJson* userData = nullptr, long long timeoutMs = kGameTimeoutMs);

    /// Calls back for every request that has finished, in the order in which they did.
    void Update();

private:
    using Requests = std::vector<std::unique_ptr<AsyncHttpRequest>>;
    using Transfer = std::unique_ptr<AsyncEasyHandler>;

    bool Init();
    bool InitCurl();
    void Release();
    void ReleaseCurl();
    void NotifyRequests() { wake_.notify_one(); }

    // On the worker.
    static void* pthread_run(void* client);
    void Run();
    Requests TakeRequests();
    void WaitRequests(long long ms);
    void SendRequests(Requests requests);
    bool WaitForSockets();
    void CollectFinished();
    void FailAll(MRHttpStatus status, const std::string& text);
    void AddHandle(Transfer transfer);
    AsyncEasyHandler* GetHandle(void* easyHandle) const;
    Transfer RemoveHandle(AsyncEasyHandler* transfer);
    void AddResponse(Transfer transfer);

    std::optional<pthread_t> worker_;
    std::atomic<bool> running_ = true;

    std::mutex requestMutex_;
    std::condition_variable wake_;
    Requests pending_;

    void* multi_ = nullptr;
    std::map<void*, Transfer> inFlight_;  ///< by libcurl handle; the worker's alone

    std::mutex responseMutex_;
    std::vector<Transfer> finished_;
};

}  // namespace mirel
