#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for tests: routes the test registers (path -> body, status, type
// and a way of misbehaving), then files from a folder. It records every request target in order.
// Every method may be called from any thread; answers are made on the server's own io thread.

#include "tests/support/HttpRoute.h"
#include "tests/support/TestTlsIdentity.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace morvik::devserver {
class HttpListener;
}

namespace morvik::test {

class TestHttpServer {
public:
    TestHttpServer(); // http; throws std::runtime_error when it cannot listen
    explicit TestHttpServer(const TestTlsIdentity& tls); // https with this certificate
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    uint16_t Port() const;
    // "http://127.0.0.1:<port>" (or https); append a path starting with '/'.
    std::string BaseUrl() const;
    // Answers path (the target without its query) with route; replaces an earlier route of that path.
    void AddRoute(const std::string& path, HttpRoute route);
    // Paths without a route are looked up below folder; what is not there, or would leave it, is a 404.
    void ServeFolder(std::filesystem::path folder);

    // Targets as sent (path and query), in the order the requests were read.
    std::vector<std::string> Requested() const;
    // Waits until target has been requested `times` times in all; false when the time-out passes first.
    bool WaitFor(const std::string& target, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                 size_t times = 1) const;

private:
    void Listen(const std::optional<TestTlsIdentity>& tls);
    HttpRoute ReplyFor(const std::string& target); // io thread

    mutable std::mutex m_mutex; // guards the three below
    std::unordered_map<std::string, HttpRoute> m_routes;
    std::filesystem::path m_folder;
    std::vector<std::string> m_requested;
    mutable std::condition_variable m_requestedGrew;

    std::unique_ptr<devserver::HttpListener> m_listener; // last: stopped first
};

} // namespace morvik::test
