// The local server's energy over a real account store: spent per match, back one a refill period (on a
// clock the test moves), filled up by coins or gems from the account, and the play check that reads it.
#include "devserver/PlayFlow.h"
#include "net/MessageLine.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace {

using namespace morvik;
using namespace morvik::devserver;
using net::Join;
using std::chrono::seconds;

// What the flow sent, in order. The lines are the real thing; only the socket is left out.
struct SentLines final : LineSender {
    std::mutex lock;
    std::vector<std::string> lines;
    void Send(ConnectionId, std::string_view line) override {
        std::lock_guard guard(lock);
        lines.emplace_back(line);
    }
    std::vector<std::string> Take() {
        std::lock_guard guard(lock);
        // Empties the record as it is read, so each check sees just the lines sent since the last
        // Take.
        return std::exchange(lines, {});
    }
};

// The order of the members matters: flow is built from sent and accounts, and user from accounts,
// so those must be declared first.
struct PlayFlowTest : ::testing::Test {
    SentLines sent;
    std::unique_ptr<AccountStore> accounts = AccountStore::Open("", {100, 10}).value();
    std::chrono::steady_clock::time_point now{};
    PlayFlow flow{sent, *accounts, [this] {
                      EnergySettings s;
                      s.capacity = 3;
                      s.refill = seconds(60);
                      s.coinPrice = 40;
                      s.gemPrice = 4;
                      // Reads the fixture's now on each call, so adding to now moves the flow's
                      // clock without waiting.
                      s.now = [this] { return now; };
                      return s;
                  }()};
    int32_t user = accounts->Create("dara", "pw").value().id;
};

TEST_F(PlayFlowTest, MatchesSpendEnergyAndEachRefillPeriodBringsOneBack) {
    flow.SendEnergy(1, user);
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{Join("EnergyShits", {"3", "3", "-1"})})) << "full";
    for (int i = 0; i < 3; ++i)
        flow.SpendForMatch(user);
    // A fourth spend on three units leaves no debt behind: with one, the two periods below would
    // not bring the energy to 2.
    flow.SpendForMatch(user);
    EXPECT_EQ(flow.EnergyOf(user), 0) << "never below empty";
    flow.CanIPlay(1, user);
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{Join("YouCantPlay", {"0", ""}), "HideWaiting"}));

    // 150 s is two periods of 60 s with 30 s over, so the energy is 2 and the next unit is 60 - 30
    // = 30 s away. At full energy that last item was -1.
    now += seconds(150);
    flow.SendEnergy(1, user);
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{Join("EnergyShits", {"2", "3", "30"})}))
        << "two periods passed, the third is half way";
    now += seconds(600);
    EXPECT_EQ(flow.EnergyOf(user), 3) << "never above the capacity";
    flow.CanIPlay(1, user);
    EXPECT_EQ(sent.Take(), (std::vector<std::string>{"YouCanPlay", "HideWaiting"}));
}

TEST_F(PlayFlowTest, RefillsArePaidFromTheAccountAndRefusedWhenFullOrShort) {
    struct Case {
        const char* name;
        const char* method;
        bool refills;
        int64_t coins, gems; // the account afterwards
    };
    // The rows share one account and run in order: 100 - 40 = 60 coins, 10 - 4 = 6 gems, 60 - 40 =
    // 20 coins, then 20 cannot pay 40. Moving a row changes the balances expected after it.
    const Case cases[] = {
        {"full: nothing to buy", "1", false, 100, 10},
        {"coins", "1", true, 60, 10},
        {"gems", "3", true, 60, 6},
        {"coins again", "1", true, 20, 6},
        {"short of coins", "1", false, 20, 6},
        {"an unknown method", "2", false, 20, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The later rows spend a unit first to make room for a refill. The full row is recognised
        // by its name, so renaming it there means renaming it here.
        if (std::string_view(c.name) != "full: nothing to buy")
            flow.SpendForMatch(user);
        // Taken after the spend, and the clock stands still, so a refusal must leave exactly this:
        // 2 in the short row, 1 in the last.
        const int32_t before = flow.EnergyOf(user);
        EXPECT_EQ(flow.UseGem(1, user, c.method), c.refills);
        EXPECT_EQ(flow.EnergyOf(user), c.refills ? 3 : before);
        const auto account = accounts->Find(user);
        EXPECT_EQ(account->coins, c.coins);
        EXPECT_EQ(account->gems, c.gems);
        const auto lines = sent.Take();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(net::CommandOf(lines.front()),
                  c.refills ? "EnergyShits"
                            : (std::string_view(c.method) == "2" ? "HideWaiting" : "ServerNotify"));
    }
}

} // namespace
