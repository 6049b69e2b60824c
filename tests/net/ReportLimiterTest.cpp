#include "net/ReportLimiter.h"

#include <gtest/gtest.h>

using morvik::net::ReportLimiter;

namespace {

TEST(ReportLimiter, ABurstOfThreeThenThreeASecondAndTheRestCounted) {
    ReportLimiter limiter;
    const double t0 = 100; // game time does not start at zero for a link made later
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Take(t0).send) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(limiter.Take(t0 + 0.1).send);
    // A third of a second brings one token back, and the count of the held-back reports with it.
    const auto resumed = limiter.Take(t0 + 0.34);
    EXPECT_TRUE(resumed.send);
    EXPECT_EQ(resumed.heldBack, 5);
    EXPECT_FALSE(limiter.Take(t0 + 0.35).send);
    EXPECT_EQ(limiter.Take(t0 + 0.7).heldBack, 1) << "each count is handed out once";

    // A flood at 60 a second for ten seconds: about three a second go out, and nothing is lost.
    int64_t sent = 0;
    int64_t counted = 0;
    const double t1 = t0 + 10; // a quiet spell refills the burst, no more
    for (int frame = 0; frame < 600; ++frame) {
        auto verdict = limiter.Take(t1 + frame / 60.0);
        sent += verdict.send;
        counted += verdict.heldBack;
    }
    EXPECT_LE(sent, 3 + 30);
    EXPECT_GE(sent, 3 + 29);
    const auto last = limiter.Take(t1 + 11);
    EXPECT_TRUE(last.send);
    EXPECT_EQ(sent + counted + last.heldBack, 600);
}

} // namespace
