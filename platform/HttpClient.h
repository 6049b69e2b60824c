#pragma once
// HTTP(S) GET on libcurl's multi interface, run by one worker thread that the client owns.
//
// Get, Cancel and the destructor belong to the thread that runs what `post` delivers (the main thread in
// the game). Progress and completion reach that thread only through `post`, which the worker calls, so it
// must be safe to call from another thread. A cancelled request, or any request of a destroyed client,
// runs no callback after that, even one already posted. TLS peers are always verified against the system
// CA store, plus caFile when given. Only http and https.

#include "platform/HttpTypes.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace morvik::platform {

class HttpCall;
class HttpWorker;

class HttpClient {
public:
    using Poster = std::function<void(std::function<void()>)>;
    using RequestId = uint64_t;

    explicit HttpClient(Poster post, std::string caFile = {});
    ~HttpClient(); // stops and joins the worker; pending requests are dropped, no callbacks after
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Never blocks: the request is queued for the worker. Either callback may be empty.
    RequestId Get(HttpRequest request, std::function<void(const HttpProgress&)> onProgress,
                  std::function<void(HttpResponse)> onDone);
    // No callback of this request runs once this returns; an unknown or finished id is ignored.
    void Cancel(RequestId id);

private:
    std::mutex m_mutex; // guards the two below
    std::unordered_map<RequestId, std::weak_ptr<HttpCall>> m_calls;
    size_t m_sweepAt = 64; // m_calls size at which finished calls are swept out
    std::atomic<RequestId> m_nextId{1};
    std::unique_ptr<HttpWorker> m_worker;
};

} // namespace morvik::platform
