#pragma once
// One request's callbacks and its cancelled flag: what the posting thread and the HTTP worker share.
// The worker only reads the flag and hands closures to the poster; the callbacks are touched only by
// Cancel and the Deliver calls, which all run on the posting thread.

#include "platform/HttpTypes.h"

#include <atomic>
#include <functional>

namespace morvik::platform {

class HttpCall {
public:
    using ProgressFn = std::function<void(const HttpProgress&)>;
    using DoneFn = std::function<void(HttpResponse)>;

    HttpCall(ProgressFn onProgress, DoneFn onDone);
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    // Fixed at creation, so the worker may skip progress posts without touching the callbacks.
    bool WantsProgress() const { return m_wantsProgress; }
    bool Cancelled() const { return m_cancelled.load(std::memory_order_acquire); }

    // Posting thread: no callback runs after this, and the callbacks' captures are released here.
    void Cancel();
    // Posting thread, from the posted closures: run a callback unless cancelled. After DeliverDone the
    // call counts as cancelled, so nothing else of it runs.
    void DeliverProgress(const HttpProgress& progress);
    void DeliverDone(HttpResponse response);

private:
    ProgressFn m_onProgress;
    DoneFn m_onDone;
    const bool m_wantsProgress;
    std::atomic<bool> m_cancelled{false};
};

} // namespace morvik::platform
