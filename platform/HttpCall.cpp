#include "platform/HttpCall.h"

#include <utility>

namespace morvik::platform {

HttpCall::HttpCall(ProgressFn onProgress, DoneFn onDone)
    : m_onProgress(std::move(onProgress)), m_onDone(std::move(onDone)),
      m_wantsProgress(static_cast<bool>(m_onProgress)) {}

void HttpCall::Cancel() {
    m_cancelled.store(true, std::memory_order_release);
    m_onProgress = nullptr;
    m_onDone = nullptr;
}

void HttpCall::DeliverProgress(const HttpProgress& progress) {
    if (Cancelled() || !m_onProgress)
        return;
    // A copy, because the callback may cancel its own request, which clears m_onProgress under it.
    auto onProgress = m_onProgress;
    onProgress(progress);
}

void HttpCall::DeliverDone(HttpResponse response) {
    if (Cancelled())
        return;
    auto onDone = std::move(m_onDone);
    Cancel();
    if (onDone)
        onDone(std::move(response));
}

} // namespace morvik::platform
