// The worker thread's side of the client. It never destroys a request, whose references are the drawing thread's.
#include <curl/curl.h>
#include <sys/select.h>

#include <cerrno>

#include "base/Log.h"
#include "mirel/Strings.h"
#include "mirel/http/AsyncEasyHandler.h"
#include "mirel/http/AsyncHttpClient.h"

namespace mirel {
namespace {

// How long an idle worker sleeps before it looks around again.
constexpr long long kIdleWaitMs = 1000;
/// Between two steps of the transfers that are running. A new request ends either wait at once.
constexpr long long kBusyWaitMs = 10;
constexpr long kLongestSelectMs = 100;

}  // namespace

void* AsyncHttpClient::pthread_run(void* client) {
    static_cast<AsyncHttpClient*>(client)->Run();
    return nullptr;
}

void AsyncHttpClient::Run() {
    while (running_) {
        SendRequests(TakeRequests());
        // A request queued since `TakeRequests` is not missed, because `WaitRequests` checks the
        // queue under the lock before it sleeps.
        if (inFlight_.empty()) {
            WaitRequests(kIdleWaitMs);
            continue;
        }

        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        // If the wait fails, `FailAll` has already answered and detached every transfer, so there
        // is nothing left to perform.
        if (stillRunning == 0 && WaitForSockets()) curl_multi_perform(multi_, &stillRunning);
        CollectFinished();
        // With nothing running any more, the loop goes straight on to take new requests.
        if (stillRunning > 0) WaitRequests(kBusyWaitMs);
    }
}

AsyncHttpClient::Requests AsyncHttpClient::TakeRequests() {
    const std::lock_guard lock(requestMutex_);
    // Empties the queue in one move, so the lock is not held during any libcurl work.
    return std::exchange(pending_, {});
}

void AsyncHttpClient::WaitRequests(long long ms) {
    std::unique_lock lock(requestMutex_);
    // The condition covers a notification that came before the wait as well as a wake-up without
    // cause.
    wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !running_ || !pending_.empty(); });
}

void AsyncHttpClient::SendRequests(Requests requests) {
    for (auto& request : requests) AddHandle(AsyncEasyHandler::New(std::move(request)));
}

/// Gives libcurl the time it asks for to wind its connections down. When that fails, so does every transfer.
bool AsyncHttpClient::WaitForSockets() {
    long ms = -1;
    curl_multi_timeout(multi_, &ms);
    // libcurl gives -1 when it has no timeout set. A 0 stays 0, and `select` then returns at once.
    if (ms < 0 || ms > kLongestSelectMs) ms = kLongestSelectMs;
    // The cap keeps the microseconds below a full second, as `timeval` requires: 100 ms gives
    // 100000.
    timeval timeout{0, ms * 1000};

    // Repeats only after an interrupted `select`, with the sets built anew, since their contents
    // cannot be relied on after an error.
    for (;;) {
        fd_set readable{};
        fd_set writable{};
        fd_set broken{};
        int highest = -1;
        const CURLMcode code = curl_multi_fdset(multi_, &readable, &writable, &broken, &highest);
        if (code != CURLM_OK && code != CURLM_CALL_MULTI_PERFORM) {
            LogWarning("curlm error: %d", code);
            FailAll(kMRHttpError, mrFormat("curl_multi_fdset: %d", code));
            return false;
        }

        // Without sockets to watch, `highest` stays -1, so `select` gets 0 and merely sleeps for
        // the timeout.
        if (select(highest + 1, &readable, &writable, &broken, &timeout) >= 0) return true;
        // Saved before the logging, which could change `errno`.
        if (const int error = errno; error != EINTR) {
            LogWarning("select error: %d", error);
            FailAll(kMRHttpError, mrFormat("select: %d", error));
            return false;
        }
    }
}

void AsyncHttpClient::CollectFinished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        AsyncEasyHandler* transfer = message->msg == CURLMSG_DONE ? GetHandle(message->easy_handle) : nullptr;
        if (!transfer) continue;
        // The result has to be read before `RemoveHandle`, as the message does not survive the
        // removal of its handle.
        transfer->getResponse().SetCURLcode(message->data.result);
        AddResponse(RemoveHandle(transfer));
    }
}

void AsyncHttpClient::FailAll(MRHttpStatus status, const std::string& text) {
    while (!inFlight_.empty()) {
        AsyncEasyHandler* transfer = inFlight_.begin()->second.get();
        // The status must be set before `AddResponse`, after which the transfer may already be in
        // use on the drawing thread.
        transfer->getResponse().SetStatus(status, text);
        AddResponse(RemoveHandle(transfer));
    }
}

void AsyncHttpClient::AddHandle(Transfer transfer) {
    void* handle = transfer->getHandle();
    if (handle && curl_multi_add_handle(multi_, handle) == CURLM_OK) {
        inFlight_.emplace(handle, std::move(transfer));
        return;
    }
    LogWarning("new AsyncEasyHandler failed");
    transfer->ReleaseCurl();
    // A transfer that could not start is answered like any other, here with `kMRHttpError` and
    // "curl code 2".
    transfer->getResponse().SetCURLcode(CURLE_FAILED_INIT);
    AddResponse(std::move(transfer));
}

AsyncEasyHandler* AsyncHttpClient::GetHandle(void* easyHandle) const {
    const auto found = inFlight_.find(easyHandle);
    return found == inFlight_.end() ? nullptr : found->second.get();
}

/// Detaches a transfer that is in flight from libcurl, after which it may be handed to the drawing thread.
AsyncHttpClient::Transfer AsyncHttpClient::RemoveHandle(AsyncEasyHandler* transfer) {
    // The transfer must be in the map. `entry` keeps it alive while libcurl lets go, and the
    // handle has to leave the multi handle before it is released.
    auto entry = inFlight_.extract(transfer->getHandle());
    curl_multi_remove_handle(multi_, transfer->getHandle());
    transfer->ReleaseCurl();
    return std::move(entry.mapped());
}

void AsyncHttpClient::AddResponse(Transfer transfer) {
    const std::lock_guard lock(responseMutex_);
    finished_.push_back(std::move(transfer));
}

}  // namespace mirel
