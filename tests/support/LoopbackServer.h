#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/HSStatic.h"
#include "mirel/http/AsyncHttpClient.h"

/// Stands in for every server of the game. It listens on a free port and is made the process's HTTP proxy, so the game
/// keeps its own addresses. Make it before the game starts, and destroy it after the game has ended.
class LoopbackServer {
public:
    /// As a status: the connection breaks in the middle of the answer.
    static constexpr int kDropped = 0;

    struct Answer {
        int status = 404;
        std::string body;
    };

    /// Only the requests to `address` are recorded and answered; others get a 404.
    explicit LoopbackServer(std::string address) : address_(std::move(address)) {
        const auto serve = [this](const auto& request, auto& response) { Serve(request, response); };
        server_.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
        setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"))).c_str(), 1);
        setenv("no_proxy", "none", 1);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        Hold("");
        server_.stop();
        thread_.join();
        unsetenv("http_proxy");
    }

    void Set(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }

    /// Keeps the answers to `path` back, and lets go of those kept so far.
    void Hold(const std::string& path) {
        const std::lock_guard lock(mutex_);
        held_ = path;
        released_.notify_all();
    }

    /// What has come since the last call: "GET /path?query" or "POST /path body".
    std::vector<std::string> TakeRequests() {
        const std::lock_guard lock(mutex_);
        return std::exchange(requests_, {});
    }

    /// A header of the latest request.
    std::string HeaderOf(const std::string& name) {
        const std::lock_guard lock(mutex_);
        return latest_.get_header_value(name.c_str());
    }

    /// Hands the game its answers until `done` holds, while the game's clock stands still. False after a minute.
    template <class Condition>
    static bool DeliverUntil(Condition done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            gStatic->getDefaultClient()->Update();
        }
        return true;
    }

private:
    void Serve(const httplib::Request& request, httplib::Response& response) {
        response.status = 404;
        if (!request.target.starts_with(address_)) return;
        const std::string target = request.target.substr(address_.size());
        const std::string path = target.substr(0, target.find('?'));

        std::unique_lock lock(mutex_);
        requests_.push_back(request.method + " " + target + (request.body.empty() ? "" : " " + request.body));
        latest_.headers = request.headers;
        released_.wait(lock, [&] { return held_ != path; });

        const Answer& answer = answers_[path];
        if (answer.status == kDropped) {
            response.status = 200;
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        } else {
            response.status = answer.status;
            response.set_content(answer.body, "text/plain");
        }
    }

    const std::string address_;
    httplib::Server server_;
    std::thread thread_;

    std::mutex mutex_;
    std::condition_variable released_;
    std::map<std::string, Answer> answers_;
    std::string held_;
    std::vector<std::string> requests_;
    httplib::Request latest_;
};

/// A base for a fixture that needs the server. List it first, so that the server outlives the game.
template <const char* kAddress>
struct WithServer {
    LoopbackServer server{kAddress};
};
