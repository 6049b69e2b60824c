/*
 * Checks how a received line, a described failure, a market number and a version become the three
 * labelled texts of an error report, and how much of the line is shown.
 */
#include "net/ClientErrorReport.h"
#include "net/MessageLine.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace morvik::net;

namespace {

const std::string S(SPL);
const std::string SS(SPLL);

TEST(ClientErrorReport, BuildsTheThreeTextsWithTheirLabels) {
    auto failure =
        DescribeFailure(std::runtime_error("Line: 'YourUserID' has no item 1"), "net", "YourUserID");
    // Both separators are made readable: the outer one turns into ## and the inner one into **.
    auto texts = ClientErrorReport::Build("FriendList" + S + "a" + SS + "1", failure, 2, "0.1.0");
    EXPECT_EQ(texts.cmd, "\nCommand : FriendList##a**1");
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(texts.msg.rfind("\nError : Line: 'YourUserID' has no item 1\nSource : net\nStackTrace : ", 0),
              0u);
    EXPECT_TRUE(texts.msg.ends_with("\nTargetSite : YourUserID"));
    for (auto label : {"\nOperating System : ", "\nDevice Model : ", "\nProcessor Type : ", "\nMarket : 2",
                       "\nVersion : 0.1.0"})
        EXPECT_NE(texts.deviceInfo.find(label), std::string::npos) << label;
    EXPECT_EQ(texts.deviceInfo.find("Operating System : \n"), std::string::npos) << "the OS text is read";
}

TEST(ClientErrorReport, CredentialLinesAreReportedByTheirCommandOnly) {
    auto failure = DescribeFailure(std::runtime_error("x"), "net", "");
    // The text after the command is dropped, so the password never enters the report.
    auto texts = ClientErrorReport::Build("NewPassword" + S + "s3cret", failure, 0, "0.1.0");
    EXPECT_EQ(texts.cmd, "\nCommand : NewPassword");
    // An empty line is accepted and leaves the bare label.
    EXPECT_EQ(ClientErrorReport::Build("", failure, 0, "1").cmd, "\nCommand : ");
}

} // namespace
