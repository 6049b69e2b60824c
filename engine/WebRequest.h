#pragma once
// WebRequest: an HTTP(S) GET that a routine awaits. It starts when made; `co_await request` resumes the
// routine on the main thread once it has ended. Destroying the request (with the routine frame that
// holds it, when its component goes) cancels it: no completion reaches a dead component.
//
//   auto request = WebRequest::Get(url);
//   co_await request;
//   if (!request.ok()) ... request.error() ...

#include "engine/Routine.h"
#include "platform/HttpTypes.h"

#include <filesystem>
#include <memory>
#include <string>

namespace morvik::platform {
class HttpClient;
}

namespace morvik::engine {

class WebRequest {
public:
    static WebRequest Get(std::string url, platform::HttpBodyKind kind = platform::HttpBodyKind::Text);
    static WebRequest GetFile(std::string url, std::filesystem::path file);
    static WebRequest Send(platform::HttpRequest request);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool isDone() const;
    bool ok() const;
    // Empty on success; a network error or an error status ("HTTP 404").
    const std::string& error() const;
    long status() const;
    const std::string& text() const;
    float progress() const;
    uint64_t receivedBytes() const;
    void Abort();

    auto operator co_await() {
        struct Awaiter : detail::WaitAwaiter<Awaiter> {
            const WebRequest* request;
            bool await_ready() const noexcept { return request->isDone(); }
            RoutineWait MakeWait() const {
                return RoutineWait{RoutineWait::Kind::Predicate, 0, [r = request] { return r->isDone(); }};
            }
        };
        Awaiter a;
        a.request = this;
        return a;
    }

    // The process's HTTP client; its results are posted to the main thread.
    static platform::HttpClient& Client();
    // A CA file trusted besides the system store; takes effect for clients made afterwards.
    static void SetCaFile(std::string caFile);
    static void ShutDown();

private:
    struct State;
    explicit WebRequest(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

} // namespace morvik::engine
