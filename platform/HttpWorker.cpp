/*
 * Carries all GETs on one thread. Each turn of Run starts what Submit queued, drops cancelled
 * calls, lets curl move bytes, posts finished and then stalled transfers, and sleeps until
 * something happens. m_active needs no lock because only Run and the methods it calls use it;
 * m_queue and m_stopping cross threads under m_mutex. Of the transfers in m_active, finished and
 * stalled ones post a result, while cancelled ones and those cut off by shutdown vanish silently.
 */
#include "platform/HttpWorker.h"

#include "platform/HttpCall.h"
#include "platform/HttpTransfer.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace morvik::platform {

namespace {

// Upper bound on one wait; new requests and cancels wake the worker sooner.
constexpr std::chrono::milliseconds kIdlePoll{1000};

CURLM* MakeMulti() {
    // Once per process, before any handle exists; C++ makes the static's first run thread-safe.
    static const CURLcode kGlobalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The init result is kept for the whole process, so after a failure every later worker gets a
    // null handle too.
    return kGlobalInit == CURLE_OK ? curl_multi_init() : nullptr;
}

} // namespace

HttpWorker::HttpWorker(Poster post, std::string caFile)
    : m_post(std::move(post)), m_caFile(std::move(caFile)), m_multi(MakeMulti()),
      m_thread([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Cuts short a poll that could otherwise hold up the join for as long as kIdlePoll. A wakeup
    // sent while no poll is running makes the next one return at once, so it is not lost between
    // the m_stopping check and the poll.
    Wake();
    m_thread.join();
}

void HttpWorker::Submit(HttpRequest request, std::shared_ptr<HttpCall> call) {
    // Run has already returned in this case and would never read the queue, so the answer is
    // posted from the caller's thread.
    if (!m_multi) {
        PostDone(call, HttpResponse{0, {}, "HTTP: libcurl did not start", 0});
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(Queued{std::move(request), std::move(call)});
    }
    Wake();
}

void HttpWorker::Wake() {
    if (m_multi)
        curl_multi_wakeup(m_multi.get());
}

void HttpWorker::Run() {
    if (!m_multi)
        return; // Submit answers every request with an error then
    for (;;) {
        std::vector<Queued> incoming;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                break;
            // Leaves m_queue empty and lets Start run without the lock, so Submit never waits for
            // a transfer to open.
            incoming.swap(m_queue);
        }
        for (auto& queued : incoming)
            Start(std::move(queued));
        DropCancelled();
        int running = 0;
        curl_multi_perform(m_multi.get(), &running);
        ReapFinished();
        // Comes after ReapFinished so that a transfer completed in this turn delivers its
        // response, even if its stall deadline has passed as well.
        EndStalled();
        curl_multi_poll(m_multi.get(), nullptr, 0, PollTimeoutMs(), nullptr);
    }
    // Handles leave the multi while their transfers still exist; clearing the map first would
    // leave the multi with handles whose owners are gone.
    for (auto& [easy, active] : m_active)
        curl_multi_remove_handle(m_multi.get(), easy);
    m_active.clear();
}

void HttpWorker::Start(Queued queued) {
    auto call = std::move(queued.call);
    if (call->Cancelled())
        return;
    HttpTransfer::ProgressSink sink;
    if (call->WantsProgress())
        sink = [this, call](const HttpProgress& progress) { PostProgress(call, progress); };
    auto transfer = std::make_unique<HttpTransfer>(std::move(queued.request), std::move(sink));
    if (auto opened = transfer->Open(m_caFile); !opened) {
        PostDone(call, transfer->Fail(opened.error()));
        return;
    }
    if (curl_multi_add_handle(m_multi.get(), transfer->Handle()) != CURLM_OK) {
        PostDone(call, transfer->Fail("HTTP: cannot start a transfer"));
        return;
    }
    // Read before the emplace, because the order in which arguments are evaluated is not fixed and
    // transfer may already be moved from.
    CURL* easy = transfer->Handle();
    m_active.emplace(easy, Active{std::move(transfer), std::move(call)});
}

void HttpWorker::DropCancelled() {
    for (auto it = m_active.begin(); it != m_active.end();) {
        if (it->second.call->Cancelled()) {
            curl_multi_remove_handle(m_multi.get(), it->first);
            it = m_active.erase(it); // the transfer removes its part file
        } else {
            ++it;
        }
    }
}

void HttpWorker::ReapFinished() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(m_multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result; // read before the message goes with the handle
        // The extracted node keeps the transfer and call alive until the end of this iteration,
        // though the map no longer holds them.
        auto node = m_active.extract(easy);
        if (node.empty())
            continue;
        curl_multi_remove_handle(m_multi.get(), easy);
        Active& active = node.mapped();
        HttpResponse response = active.transfer->Finish(code);
        // Listeners get a closing 100% before the result, even when the total was unknown: 5000
        // bytes received gives 5000 of 5000, fraction 1.
        if (response.ok() && active.call->WantsProgress())
            PostProgress(active.call, HttpProgress{response.received, response.received, 1.0f});
        PostDone(active.call, std::move(response));
    }
}

void HttpWorker::EndStalled() {
    const auto now = HttpTransfer::Clock::now();
    for (auto it = m_active.begin(); it != m_active.end();) {
        auto& [easy, active] = *it;
        const auto deadline = active.transfer->StallDeadline();
        if (!deadline || *deadline > now) {
            ++it;
            continue;
        }
        curl_multi_remove_handle(m_multi.get(), easy);
        PostDone(active.call,
                 active.transfer->Fail("HTTP: no data for " +
                                       std::to_string(active.transfer->StallTimeout().count()) + " ms"));
        it = m_active.erase(it);
    }
}

int HttpWorker::PollTimeoutMs() const {
    const auto now = HttpTransfer::Clock::now();
    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kIdlePoll);
    for (const auto& [easy, active] : m_active) {
        // Rounded up so the poll does not end before the deadline: 0.4 ms left waits 1 ms, where
        // rounding down would give 0 and spin. A deadline already passed gives a negative wait,
        // which the return clamps to 0.
        if (const auto deadline = active.transfer->StallDeadline())
            wait = std::min(wait, std::chrono::ceil<std::chrono::milliseconds>(*deadline - now));
    }
    // curl_multi_poll also returns on curl's own timers and on activity, whichever comes first.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count()));
}

void HttpWorker::PostProgress(const std::shared_ptr<HttpCall>& call, const HttpProgress& progress) {
    m_post([call, progress] { call->DeliverProgress(progress); });
}

void HttpWorker::PostDone(const std::shared_ptr<HttpCall>& call, HttpResponse response) {
    // Mutable so the body can be moved out, not copied; the closure is therefore good for one run.
    m_post([call, response = std::move(response)]() mutable { call->DeliverDone(std::move(response)); });
}

} // namespace morvik::platform
