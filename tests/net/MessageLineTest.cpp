#include "net/MessageLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik::net;
using Items = std::vector<std::string>;

namespace {

const std::string S(SPL);
const std::string SS(SPLL);

TEST(MessageLine, SplitsLiterallyKeepingEmptyItems) {
    struct Case {
        std::string text;
        std::string_view sep;
        Items want;
    };
    const Case cases[] = {
        {"Cmd" + S + S + "x", SPL, {"Cmd", "", "x"}},
        {"Cmd", SPL, {"Cmd"}},
        {"Cmd" + S, SPL, {"Cmd", ""}},
        {"a" + SS + SS + "b", SPLL, {"a", "", "b"}},
        {"a|b-c", SPL, {"a|b-c"}},
    };
    for (auto& c : cases)
        EXPECT_EQ(Split(c.text, c.sep), c.want) << c.text;
}

TEST(MessageLine, ListReaderSkipsEmptyItemsAndItemsEqualToTheCommand) {
    MessageLine line("FriendList" + S + "FriendList" + S + "a" + SS + "1" + S + S + "b" + SS + SS + "2" + S +
                     "FriendList");
    auto records = line.Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].values(), (Items{"a", "1"}));
    EXPECT_EQ(records[1].values(), (Items{"b", "", "2"}));
    EXPECT_EQ(records[1].Int(2), 2);
    EXPECT_THROW(records[0].Value(2), LineError);
}

TEST(MessageLine, JoinThenSplitGivesTheItemsBack) {
    const Items fields = {"", "x", "سلام", "^", "5^", "bob^", "a^*n#Vzd!", "|-", "{\"a\":1}"};
    auto items = Split(Join("Cmd", fields), SPL);
    Items want = {"Cmd"};
    want.insert(want.end(), fields.begin(), fields.end());
    EXPECT_EQ(items, want);
    EXPECT_EQ(Split(JoinRecord(fields), SPLL), fields);
}

TEST(MessageLine, FieldsCarryingSeparatorsCannotShiftTheirNeighbours) {
    // A name typed with a separator missing its last "^" would join the next separator into a new one.
    const Items fields = {"bob^*n#Vzd!5", "clan" + S + "name", "last"};
    auto items = Split(Join("CreateClan", fields), SPL);
    ASSERT_EQ(items.size(), fields.size() + 1);
    EXPECT_EQ(items[1], "bob ");
    EXPECT_EQ(items[2], "clan name");
    EXPECT_EQ(items[3], "last");
    // A record's values are cleaned of both separators; the record itself travels as one field.
    auto line = MessageLine(Join("ItemList", {JoinRecord({"x^%3ZzAiy@", "y" + S, "v^*n#Vzd!5"}), "z"}));
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line.Records()[0].values(), (Items{"x ", "y ", "v "}));
    EXPECT_EQ(Split(JoinRecord({"x^%3ZzAiy@", "y"}), SPLL), (Items{"x ", "y"}));
}

TEST(MessageLine, TTBlanksBothSeparatorsAndTrims) {
    const std::pair<std::string, std::string> cases[] = {
        {" Ali^*n#Vzd!5^Reza^%3ZzAiy@^Sara ", "Ali Reza Sara"},
        {"^*n#Vzd!5^", ""},
        {"\t سلام \n", "سلام"},
        {"bob^*n#Vzd!5", "bob"}, // a separator missing its last "^" at the end
        {"a^%3ZzAiy@^", "a"},
        {"a  b", "a  b"}, // blanks inside stay
        {"", ""},
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(TT(typed), sent) << typed;
}

TEST(MessageLine, ItemAccessIsBoundsChecked) {
    MessageLine line("YourUserID");
    EXPECT_EQ(line.command(), "YourUserID");
    EXPECT_THROW(line.Item(1), LineError);
    EXPECT_THROW(line.Int(1), LineError);
}

TEST(MessageLine, NumbersAreStrict) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("-7"), -7);
    EXPECT_FLOAT_EQ(ParseFloat("2.5"), 2.5f);
    for (auto bad : {"", " 1", "1 ", "+1", "1.0", "0x10", "12a", "99999999999", "١٢"})
        EXPECT_THROW(ParseInt(bad), LineError) << bad;
    for (auto bad : {"", "nan", "inf", "1,5", "1e99"})
        EXPECT_THROW(ParseFloat(bad), LineError) << bad;
}

TEST(MessageLine, IntTextRoundsDownAndClampsBeforeConverting) {
    EXPECT_EQ(IntText(12.7), "12");
    EXPECT_EQ(IntText(-3.2), "-4");
    EXPECT_EQ(IntText(1e12), "2147483647");
    EXPECT_EQ(IntText(-1e12), "-2147483648");
    EXPECT_EQ(IntText(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(MessageLine, LogFormsAndCredentialCommands) {
    std::string line = "FriendList" + S + "a" + SS + "1";
    EXPECT_EQ(ReceivedLogForm(line), "Received: FriendList|a-1");
    EXPECT_EQ(ReportForm(line), "FriendList##a**1");
    EXPECT_EQ(CommandOf(line), "FriendList");
    EXPECT_TRUE(IsCredentialCommand("Login"));
    EXPECT_TRUE(IsCredentialCommand("passwordReset"));
    EXPECT_FALSE(IsCredentialCommand("login"));
    EXPECT_FALSE(IsCredentialCommand("Ping"));
}

} // namespace
