// A menu link against peers that misbehave: garbage for every line, silence, another socket password.

#include "net/CMenuSvLink.h"
#include "net/Envelope.h"
#include "net/MessageLine.h"
#include "tests/net/MenuLinkFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace morvik;
using namespace morvik::net;

namespace {

using MenuLinkHostilePeer = test::MenuLinkFixture;

// The counts of the "N error reports held back" log lines, summed.
int64_t HeldBack(const test::LogCapture& log) {
    static const std::regex kCount("^CMenuSvLink: ([0-9]+) error reports held back$");
    int64_t total = 0;
    for (const auto& [level, text] : log.lines()) {
        std::smatch m;
        if (std::regex_match(text, m, kCount))
            total += std::stoll(m[1]);
    }
    return total;
}

TEST_F(MenuLinkHostilePeer, GarbageIsReportedAFewTimesASecondAndTheRestCounted) {
    StartLink();
    test::LogCapture log;
    peer->Send("Hello"); // one good line: the link has had its answer
    constexpr int kBad = 600;
    // Base64 that is not a whole block, a block with bad padding under this key, plain text.
    const std::string bad[] = {"AAAA", Envelope::EncryptString("x", Envelope::DeriveKey("other"), {}),
                               "not base64!"};
    for (int i = 0; i < kBad; ++i)
        peer->SendRaw(bad[i % 3]);
    WaitQueued(kBad + 1);
    // One message a frame at 60 frames a second: ten seconds of game time.
    for (int i = 0; i < kBad + 1; ++i)
        h->StepBy(1.0 / 60.0);
    Sync();
    const size_t reports = peer->CountCommand("ClientErrorReport");
    EXPECT_GE(reports, 3u + 3u * 9u);
    EXPECT_LE(reports, 3u + 3u * 10u) << "at most three a second after a burst of three";
    // A bad line after a quiet second is reported, and the count of the held-back ones logged with it:
    // every failure was either sent or counted.
    peer->SendRaw(bad[0]);
    WaitQueued(1);
    h->StepBy(1);
    Sync();
    EXPECT_EQ(peer->CountCommand("ClientErrorReport"), reports + 1);
    EXPECT_EQ(static_cast<int64_t>(reports) + HeldBack(log), kBad);
    for (const auto& line : peer->Lines()) {
        if (!line.starts_with("ClientErrorReport"))
            continue;
        MessageLine report(line);
        EXPECT_TRUE(report.Item(2).starts_with("\nError : undecodable line (length ")) << report.Item(2);
        EXPECT_EQ(report.Item(2).find("bad decrypt"), std::string::npos);
    }
    // The menu is still usable: the next good line is handled, and nothing was declared lost.
    dispatched.clear();
    peer->Send("StillHere");
    WaitQueued(1);
    h->Step();
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].items[0], "StillHere");
    EXPECT_EQ(lostPanels, 0);
    EXPECT_TRUE(link->shouldBeRunning);
}

TEST_F(MenuLinkHostilePeer, NoDecodableLineWithinTwentySecondsShowsTheLostPanelOnce) {
    struct Case {
        const char* name;
        bool wrongPassword;
    };
    for (const auto& c : {Case{"silent", false}, Case{"another socket password", true}}) {
        SCOPED_TRACE(c.name);
        StartLink();
        test::LogCapture log;
        const auto otherKey = Envelope::DeriveKey("not-the-link-password");
        auto speak = [&] {
            if (c.wrongPassword)
                peer->SendRaw(Envelope::EncryptString("Logination^*n#Vzd!5^1", otherKey, {}));
        };
        // Game time moves only here: the connection was made at 0 s.
        for (int second = 1; second <= 19; ++second) {
            speak();
            if (c.wrongPassword)
                WaitQueued(1);
            h->StepBy(1);
            ASSERT_EQ(lostPanels, 0) << "at " << second << " s";
        }
        h->StepBy(0.99);
        EXPECT_EQ(lostPanels, 0) << "not before 20 s";
        h->StepBy(0.01);
        h->StepBy(1);
        EXPECT_EQ(lostPanels, 1) << "by 21 s";
        EXPECT_EQ(connectingHidden, 1) << "the connecting cloud goes";
        EXPECT_TRUE(log.Has(engine::LogLevel::Error, "CMenuSvLink: first answer failed: "));
        ASSERT_TRUE(h->RunUntil([&] { return link->RunningRoutines() == 0; }));
        for (int i = 0; i < 5; ++i)
            h->StepBy(5);
        EXPECT_EQ(lostPanels, 1) << "once";
        EXPECT_TRUE(dispatched.empty());
    }
}

TEST_F(MenuLinkHostilePeer, AConnectThatFailsLeavesOneLineNamingLinkStepAndCause) {
    net::IpPort::MenuIP = "ws://127.0.0.1:1";
    test::LogCapture log;
    StartLink();
    ASSERT_TRUE(h->RunUntil([&] { return link->RunningRoutines() == 0; }));
    size_t lines = 0;
    for (const auto& [level, text] : log.lines())
        lines += text.starts_with("CMenuSvLink: connect failed: ") && text.size() > 29;
    EXPECT_EQ(lines, 1u);
    EXPECT_EQ(lostPanels, 1);
}

} // namespace
