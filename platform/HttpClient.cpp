/*
 * Hands each GET to the worker and keeps a table from request ids to calls, so that a request can
 * be cancelled later. The table's weak pointers do not keep a call alive. The mutex covers only
 * the table; calls are cancelled after it is released.
 */
#include "platform/HttpClient.h"

#include "platform/HttpCall.h"
#include "platform/HttpWorker.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvik::platform {

namespace {

constexpr size_t kMinSweep = 64;

} // namespace

HttpClient::HttpClient(Poster post, std::string caFile)
    : m_worker(std::make_unique<HttpWorker>(std::move(post), std::move(caFile))) {}

HttpClient::~HttpClient() {
    // Cancel first, on this (the posting) thread: closures already posted then find their call cancelled.
    std::vector<std::shared_ptr<HttpCall>> live;
    {
        std::lock_guard lock(m_mutex);
        for (auto& [id, weak] : m_calls) {
            if (auto call = weak.lock())
                live.push_back(std::move(call));
        }
        m_calls.clear();
    }
    // Cancelling destroys the callbacks' captures, whose destructors may call back into this
    // client. Under the non-recursive m_mutex that could deadlock.
    for (auto& call : live)
        call->Cancel();
    live.clear();
    m_worker.reset();
}

HttpClient::RequestId HttpClient::Get(HttpRequest request,
                                      std::function<void(const HttpProgress&)> onProgress,
                                      std::function<void(HttpResponse)> onDone) {
    const RequestId id = m_nextId.fetch_add(1, std::memory_order_relaxed);
    auto call = std::make_shared<HttpCall>(std::move(onProgress), std::move(onDone));
    {
        std::lock_guard lock(m_mutex);
        // A call is known here only by a weak pointer; once its last closure has run it expires.
        if (m_calls.size() >= m_sweepAt) {
            std::erase_if(m_calls, [](const auto& entry) { return entry.second.expired(); });
            // Waiting for twice the survivors keeps sweeps rare: 100 live calls put the next one
            // at 200 entries, 10 put it at 64.
            m_sweepAt = std::max(kMinSweep, 2 * m_calls.size());
        }
        m_calls.emplace(id, call);
    }
    m_worker->Submit(std::move(request), std::move(call));
    return id;
}

void HttpClient::Cancel(RequestId id) {
    std::shared_ptr<HttpCall> call;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_calls.find(id);
        if (it == m_calls.end())
            return;
        // Null if the call has expired but its entry has not been swept yet.
        call = it->second.lock();
        m_calls.erase(it);
    }
    if (!call)
        return;
    call->Cancel();
    m_worker->Wake();
}

} // namespace morvik::platform
