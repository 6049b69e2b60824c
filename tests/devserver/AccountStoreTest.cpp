/*
 * These tests drive the account store through a real database file in a temporary folder. Each one
 * fills a store inside an inner block, lets that block destroy it, and then looks at what the file
 * holds. The balance and match tests look through a second store, the salt test through a plain
 * read-only SQLite connection. The order matters: a value checked after the block must have come
 * from the file, not from the first store's memory.
 */
#include "devserver/AccountStore.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>

namespace morvik::devserver {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

TEST(AccountStoreTest, KeepsBalancesAndItemsInItsFileButNeverThePassword) {
    test::TempDir folder;
    const auto file = folder / "accounts.sqlite";
    int32_t id = 0;
    {
        // Here 300 is the opening number of coins and 20 of gems. Buying L1 for 200 leaves 100
        // coins, so the later price of 101 coins is one too many, as is 21 gems against 20. The
        // credit of 5 and 1 then gives the 105 coins and 21 gems expected after reopening.
        auto store = AccountStore::Open(file, {300, 20});
        ASSERT_TRUE(store) << store.error();
        const auto made = (*store)->Create("Dara", "plain-secret-pw");
        ASSERT_TRUE(made) << made.error();
        id = made->id;
        EXPECT_FALSE((*store)->Create("DARA", "other")) << "names are unique whatever their case";
        EXPECT_FALSE((*store)->Create("", "pw"));

        // value_or turns a failed call into Count, which equals none of the outcomes expected
        // here, so a database error fails the check instead of dereferencing an empty result.
        EXPECT_EQ((*store)->Buy(id, "L1", 200, 0).value_or(PurchaseOutcome::Count), PurchaseOutcome::Bought);
        EXPECT_EQ((*store)->Buy(id, "L1", 200, 0).value_or(PurchaseOutcome::Count),
                  PurchaseOutcome::AlreadyOwned);
        EXPECT_EQ((*store)->Buy(id, "S1", 101, 0).value_or(PurchaseOutcome::Count), PurchaseOutcome::Short);
        EXPECT_EQ((*store)->Buy(id, "S1", 0, 21).value_or(PurchaseOutcome::Count), PurchaseOutcome::Short);
        EXPECT_EQ((*store)->Buy(id + 1, "S1", 0, 0).value_or(PurchaseOutcome::Count),
                  PurchaseOutcome::UnknownAccount);
        ASSERT_TRUE((*store)->Credit(id, 5, 1));
    }
    // Reopening with empty opening balances shows that an existing account keeps the balances in
    // the file.
    auto reopened = AccountStore::Open(file, {});
    ASSERT_TRUE(reopened) << reopened.error();
    AccountStore& store = **reopened;
    const auto account = store.CheckName("dara", "plain-secret-pw");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->id, id);
    EXPECT_EQ(account->coins, 105);
    EXPECT_EQ(account->gems, 21);
    EXPECT_TRUE(store.CheckId(id, "plain-secret-pw"));
    EXPECT_FALSE(store.CheckName("Dara", "plain-secret-p"));
    EXPECT_FALSE(store.CheckId(id, ""));
    EXPECT_FALSE(store.CheckName("Nobody", "plain-secret-pw"));
    // The list is in order of id: the five starter items numbered 0, plus the L1 bought above.
    EXPECT_THAT(store.Items(id), ElementsAre(Field(&OwnedItem::id, "D0"), Field(&OwnedItem::id, "H0"),
                                             Field(&OwnedItem::id, "L0"), Field(&OwnedItem::id, "L1"),
                                             Field(&OwnedItem::id, "S0"), Field(&OwnedItem::id, "T0")));

    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Finding the name proves that the bytes read do hold the account; without it, the password
    // check below would also pass on an empty file.
    EXPECT_NE(bytes.find("Dara"), std::string::npos);
    EXPECT_EQ(bytes.find("plain-secret-pw"), std::string::npos);
}

TEST(AccountStoreTest, EqualPasswordsGetDifferentSaltsAndHashesAndNamesStayData) {
    test::TempDir folder;
    const auto file = folder / "accounts.sqlite";
    {
        auto store = AccountStore::Open(file, {});
        ASSERT_TRUE(store) << store.error();
        for (const char* name : {"a", "b", "a'); DROP TABLE accounts; --", "ش"})
            ASSERT_TRUE((*store)->Create(name, "same")) << name;
        EXPECT_TRUE((*store)->CheckName("a", "same"));
        EXPECT_TRUE((*store)->CheckName("a'); DROP TABLE accounts; --", "same"));
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    SqlConnection db(raw);
    auto select = SqlStatement::Prepare(db.get(), "SELECT salt, hash FROM accounts ORDER BY id");
    ASSERT_TRUE(select);
    std::vector<std::pair<std::string, std::string>> rows;
    // A failed step ends this loop just as the end of the rows does, so the row count below is
    // what catches a read cut short.
    for (auto row = select->Step(); row && *row; row = select->Step())
        rows.emplace_back(select->Blob(0), select->Blob(1));
    // Four rows also show that the table outlived the name with SQL in it, and that this name was
    // stored like the others.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].first.size(), 16u);
    EXPECT_EQ(rows[0].second.size(), 32u);
    EXPECT_NE(rows[0].first, rows[1].first);
    EXPECT_NE(rows[0].second, rows[1].second);
}

// Results of matches add up in the file, each counted as won, lost or drawn; trophies never go below zero
// and an unknown account is refused.
TEST(AccountStoreTest, MatchResultsAddTrophiesCoinsAndExperienceThatOutliveTheStore) {
    test::TempDir folder;
    const auto file = folder / "accounts.sqlite";
    int32_t id = 0;
    {
        auto store = AccountStore::Open(file, {100, 0});
        ASSERT_TRUE(store) << store.error();
        id = (*store)->Create("Dara", "pw")->id;
        const auto won = (*store)->RecordMatch(id, {15, 50, 60, MatchOutcome::Won});
        ASSERT_TRUE(won) << won.error();
        EXPECT_EQ(won->trophies, 15);
        EXPECT_EQ(won->experience, 60);
        // 15 - 40 would be -25, so the store must stop at 0, while experience still grows from 60
        // to 85.
        const auto lost = (*store)->RecordMatch(id, {-40, 10, 25, MatchOutcome::Lost});
        ASSERT_TRUE(lost) << lost.error();
        EXPECT_EQ(lost->trophies, 0);
        EXPECT_EQ(lost->experience, 85);
        EXPECT_FALSE((*store)->RecordMatch(id + 1, {1, 1, 1, MatchOutcome::Won}));
        EXPECT_FALSE((*store)->Standing(id + 1));
        EXPECT_FALSE((*store)->Tally(id + 1));
        const auto drawn = (*store)->RecordMatch(id, {0, 0, 0, MatchOutcome::Drawn});
        ASSERT_TRUE(drawn) << drawn.error();
    }
    auto reopened = AccountStore::Open(file, {});
    ASSERT_TRUE(reopened);
    const auto account = (*reopened)->Find(id);
    ASSERT_TRUE(account);
    // 100 opening coins plus 50 for the win and 10 for the loss; the draw adds nothing but its own
    // count in the tally.
    EXPECT_EQ(account->coins, 160);
    EXPECT_EQ(account->trophies, 0);
    EXPECT_EQ((*reopened)->Standing(id)->experience, 85);
    const auto tally = (*reopened)->Tally(id);
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->won, 1);
    EXPECT_EQ(tally->lost, 1);
    EXPECT_EQ(tally->drew, 1);
}

} // namespace
} // namespace morvik::devserver
