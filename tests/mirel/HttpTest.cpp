// Also built on its own under ThreadSanitizer, so it must need nothing of the engine but objects and the log.
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "mirel/MRJson.h"
#include "mirel/http/AsyncHttpClient.h"
#include "mirel/http/HttpBuffer.h"

using namespace std::chrono_literals;

namespace {

// Holds the errno that the next select reports. The test sets it while the client's worker may be
// reading, hence the atomic; the exchange with 0 makes each value strike once.
std::atomic<int> nextSelectError = 0;
std::atomic<bool> refuseNextHandle = false;

}  // namespace

// The linker sends this program's calls of these functions here.
extern "C" {
int __real_select(int count, fd_set* readable, fd_set* writable, fd_set* broken, timeval* timeout);
void* __real_curl_easy_init();

int __wrap_select(int count, fd_set* readable, fd_set* writable, fd_set* broken, timeval* timeout) {
    errno = nextSelectError.exchange(0);
    return errno != 0 ? -1 : __real_select(count, readable, writable, broken, timeout);
}
void* __wrap_curl_easy_init() { return refuseNextHandle.exchange(false) ? nullptr : __real_curl_easy_init(); }
}

namespace {

// FieldsAre matches by position, so the order of the fields is part of every expectation below.
struct Answer {
    int tag = -1;
    MRHttpStatus status = kMRHttpOk;
    int code = 0;
    std::string body;
    std::string error;
};

// Copies what it needs out of each response, so the answers do not depend on how long the response
// lives. It is reference counted because a pending request holds on to its target.
class Listener : public Object {
public:
    void Hear(AsyncHttpResponse* response) {
        const MRBuffer* body = response->getBody();
        // "(none)" keeps a missing body apart from an empty one: a refused connection has no body,
        // whereas the 404 has an empty one.
        answers.push_back({response->getTag(), response->getStatus(), response->getHttpCode(),
                           body ? body->getText() : "(none)", response->getErrorText()});
    }

    std::vector<Answer> answers;
};

class Http : public testing::Test {
protected:
    void SetUp() override {
        server_.Get("/big", [](auto&, auto& reply) { reply.set_content(std::string(1'000'000, 'x'), "text/plain"); });
        server_.Post("/echo", [](auto& request, auto& reply) {
            reply.set_content(request.get_header_value("X-Bait") + request.body, "text/plain");
        });
        // Reports that the request has arrived, then holds it open until tear-down.
        server_.Get("/stall", [this](auto&, auto&) {
            stalling = true;
            while (!ending_) std::this_thread::sleep_for(5ms);
        });
        // The port is bound before the thread starts, so the address is known here and tests can
        // run side by side on different ports.
        base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(1ms);
    }

    // The order matters. The client goes first, while the server still runs; the stalled handlers
    // are then released, because joining the server's thread would otherwise wait for them.
    // Draining the pool comes last.
    void TearDown() override {
        client.reset();
        ending_ = true;
        server_.stop();
        serving_.join();
        DrainAutoreleasePool();
    }

    void Send(const std::string& url, int tag = 0, long long timeoutMs = 60000) {
        client->Request(url, nullptr, listener, &Listener::Hear, tag, nullptr, timeoutMs);
    }

    // Answers reach the listener during Update, on the calling thread, so waiting means polling.
    // It gives up after 20000 rounds of at least a millisecond. The resize pads a short list with
    // default answers, so a caller may index the result even after a failure.
    std::vector<Answer> Await(std::size_t count) {
        for (int waited = 0; listener->answers.size() < count && waited < 20000; ++waited) {
            std::this_thread::sleep_for(1ms);
            client->Update();
        }
        EXPECT_EQ(listener->answers.size(), count);
        listener->answers.resize(count);
        return std::exchange(listener->answers, {});
    }

    Answer Fetch(const std::string& url, long long timeoutMs = 60000) {
        Send(url, 0, timeoutMs);
        return Await(1)[0];
    }

    std::string base;
    std::atomic<bool> stalling = false;
    Retained<Listener> listener = CreateRetained<Listener>();
    std::unique_ptr<AsyncHttpClient> client = AsyncHttpClient::New();

private:
    httplib::Server server_;
    std::thread serving_;
    std::atomic<bool> ending_ = false;
};

}  // namespace

TEST_F(Http, GetsAndPosts) {
    EXPECT_EQ(Fetch(base + "/big").body.size(), 1'000'000U);

    auto request = client->CreateRequest(base + "/echo", nullptr, listener, &Listener::Hear, 7);
    request->SetHeader("X-Bait", "worm");
    // The zero byte inside the body shows that the length is kept and not found by a search for a
    // terminator: "worm" and three bytes come back as seven.
    request->SetBody(MRBuffer::Copy("a\0b", 3));
    client->Request(std::move(request));
    EXPECT_THAT(Await(1)[0], testing::FieldsAre(7, kMRHttpOk, 200, std::string("worma\0b", 7), ""));
}

TEST_F(Http, TellsTheOutcomesApart) {
    using testing::FieldsAre;
    // A 404 is still an OK status, because the exchange itself worked; the status tells of the
    // transport and the code of the server.
    EXPECT_THAT(Fetch(base + "/absent"), FieldsAre(0, kMRHttpOk, 404, "", ""));
    EXPECT_THAT(Fetch("http://127.0.0.1:1/"), FieldsAre(0, kMRHttpCannotConnect, 0, "(none)", ""));
    EXPECT_THAT(Fetch(base + "/stall", 50), FieldsAre(0, kMRHttpTimedOut, 0, "(none)", ""));
    // Code 1 is curl's "unsupported protocol", so a local file cannot be fetched through a URL.
    EXPECT_THAT(Fetch("file:///etc/passwd"), FieldsAre(0, kMRHttpError, 0, "(none)", "curl code 1"));
}

TEST_F(Http, AnswersEachOfManyOnceWhileAnotherStalls) {
    constexpr int kRequests = 40;
    Send(base + "/stall", -1);
    std::set<int> tags;
    for (int tag = 0; tag < kRequests; ++tag) {
        Send("http://127.0.0.1:1/", tag);
        // Updating between sends lets answers arrive while requests are still being added.
        client->Update();
    }
    // The set exposes repeats: if one tag came twice among the 40, another would be missing and
    // the size would fall below 40.
    for (const Answer& answer : Await(kRequests)) tags.insert(answer.tag);
    EXPECT_EQ(std::ssize(tags), kRequests);
    EXPECT_FALSE(tags.contains(-1));
    EXPECT_EQ(listener->getReferenceCount(), 2);  // the stalled request's and ours
}

TEST_F(Http, TheWorkerOutlivesItsFailures) {
    // An interrupted select is retried unnoticed, while another error ends the request with its
    // number in the text. The plain fetch at the end shows that the worker still serves after each
    // failure.
    nextSelectError = EINTR;
    EXPECT_EQ(Fetch(base + "/absent").code, 404);
    nextSelectError = EBADF;
    EXPECT_EQ(Fetch(base + "/absent").error, "select: " + std::to_string(EBADF));
    refuseNextHandle = true;
    EXPECT_EQ(Fetch(base + "/absent").status, kMRHttpError);
    EXPECT_EQ(Fetch(base + "/absent").code, 404);
}

TEST_F(Http, StopsAtOnceAndLetsItsTargetsGo) {
    // Waits until the server holds the request, so the client is dropped with a transfer truly
    // under way.
    Send(base + "/stall");
    while (!stalling) std::this_thread::sleep_for(1ms);
    Send(base + "/big");

    const auto start = std::chrono::steady_clock::now();
    // The first assignment destroys the client with both requests pending; the later ones destroy
    // idle clients, which must wake at once to stop.
    for (int i = 0; i < 50; ++i) client = AsyncHttpClient::New();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);  // one idle wait each would take 50
    // Only the fixture's own reference is left, so the unanswered requests have released their
    // target.
    EXPECT_EQ(listener->getReferenceCount(), 1);
    EXPECT_TRUE(listener->answers.empty());
}

TEST(HttpHeaders, TheLastBlockCounts) {
    AsyncHttpRequest request(0);
    const auto response = AsyncHttpResponse::New(&request);
    // The lone word without a colon is skipped. The value is trimmed and keeps its own colons.
    const HttpBuffer text(
        "HTTP/1.1 100 Continue\r\nOld: 1\r\n\r\nHTTP/1.1 200 OK\r\nnonsense\r\nDate:  12:30:05 \r\n\r\n");
    response->SetHeaders(&text);
    EXPECT_EQ(response->getHttpCode(), 200);
    EXPECT_EQ(response->GetHeader("date", true), "12:30:05");
    // With false the lookup minds case, so "date" misses "Date"; "Old" went with the first block.
    EXPECT_EQ(response->GetHeader("date", false) + response->GetHeader("Old", false), "");
}
