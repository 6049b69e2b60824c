#pragma once
// ReportLimiter: a token bucket on game time for a link's error reports, so a peer that sends bad lines
// by the thousand gets a few reports a second back, not one per line. Reports over the limit are only
// counted; the count is handed out to be logged when sending resumes, which at this rate is within a
// third of a second.

#include <cstdint>
#include <string_view>

namespace morvik::net {

class ReportLimiter {
public:
    static constexpr double kPerSecond = 3;
    static constexpr double kBurst = 3;

    struct Verdict {
        bool send = false;
        // Reports held back since the count was last handed out; to be logged when above zero.
        int64_t heldBack = 0;
    };

    // One report at game time `now` (seconds, never going back).
    Verdict Take(double now);
    // Take, logging a held-back count as "<link>: N error reports held back"; returns whether to send.
    bool Admit(double now, std::string_view link);

private:
    double m_tokens = kBurst;
    double m_last = 0;
    int64_t m_heldBack = 0;
    bool m_started = false;
};

} // namespace morvik::net
