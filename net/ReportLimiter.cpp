/*
 * Decides per error report whether it may go out, paying with a token refilled from elapsed time,
 * and counts refusals until the next send.
 */
#include "net/ReportLimiter.h"

#include "engine/Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace morvik::net {

ReportLimiter::Verdict ReportLimiter::Take(double now) {
    if (!m_started) {
        m_started = true;
        m_last = now;
    }
    // Half a second adds 1.5 tokens: 0.2 becomes 1.7, one is spent and 0.7 stays.
    m_tokens = std::min(kBurst, m_tokens + std::max(0.0, now - m_last) * kPerSecond);
    m_last = now;
    if (m_tokens < 1) {
        ++m_heldBack;
        return {};
    }
    m_tokens -= 1;
    return {true, std::exchange(m_heldBack, 0)};
}

bool ReportLimiter::Admit(double now, std::string_view link) {
    const Verdict verdict = Take(now);
    if (verdict.heldBack > 0)
        engine::Log::Warning(std::string(link) + ": " + std::to_string(verdict.heldBack) +
                             " error reports held back");
    return verdict.send;
}

} // namespace morvik::net
