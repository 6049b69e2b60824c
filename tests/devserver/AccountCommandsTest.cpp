// The local menu server's registrations, recovery and account changes, over a real socket, with the
// codes read from the server's log as a person reads a text message.
#include "tests/devserver/TestServer.h"
#include "tests/devserver/TestWsClient.h"
#include "tests/support/CodeLog.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

namespace morvik::devserver::test {
namespace {

using net::Join;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Runs a fresh server for each test and talks to it through socket clients. Logins and the count
// of failures belong to a connection, while accounts are shared by all connections to the server,
// so a test picks its scope by opening a new client or keeping the old one.
class AccountCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    // The server goes before the log it writes to.
    void TearDown() override { server.reset(); }
    // Replaces the running server. The old one is destroyed first, so two servers are not open on
    // the same data folder. Accounts are not made on login here, so an unknown name is refused.
    // The log is kept across restarts. Clients made earlier belong to the old server, and a test
    // has to connect again.
    void Restart(std::filesystem::path dataDir = {}) {
        server.reset();
        DevServerOptions options = QuietOptions();
        options.autoCreateAccounts = false;
        options.dataDir = std::move(dataDir);
        options.log = m_log.Sink();
        server = StartServer(std::move(options));
        ASSERT_TRUE(server);
    }
    std::unique_ptr<TestWsClient> Connect() {
        return std::make_unique<TestWsClient>(server->MenuPort(), server->Options().socketPassword);
    }
    // Takes just the next message after sending. Where a command is answered with several, the
    // test has to read the rest itself, or the next call would return a leftover. Silence becomes
    // "(nothing)", which fails a comparison with a readable text.
    std::string Answer(TestWsClient& client, const std::string& line) {
        client.Send(line);
        return client.Receive().value_or("(nothing)");
    }
    // The answers to a login, through the mode list that ends it; just the refusal when refused.
    std::vector<std::string> LogIn(TestWsClient& client, const std::string& command, const std::string& who,
                                   const std::string& password) {
        client.Send(Join(command, {who, password, "device", "app"}));
        auto first = client.Receive();
        // A refusal is a single message with no mode list behind it, so waiting for the list would
        // be in vain.
        if (!first || *first == Join("Logination", {"0"}))
            return {first.value_or("(nothing)")};
        // Reading through to the mode list also empties the queue, so the next Answer gets the
        // reply to its own command.
        auto rest = client.ReceiveThrough("GameModes");
        rest.insert(rest.begin(), *first);
        return rest;
    }
    std::string CodeFor(const std::string& to) { return m_log.CodeFor(to); }

    std::unique_ptr<DevServer> server;

private:
    // Members are destroyed in reverse order, so this log would go before the server declared
    // above it. That is why TearDown resets the server by hand.
    morvik::test::CodeLog m_log;
};

TEST_F(AccountCommandsTest, UnknownNamesNoLongerMakeAccountsButRegistrationDoes) {
    auto client = Connect();
    // The name is refused now and accepted after Register below, so the account comes from the
    // registration and not from this attempt.
    EXPECT_THAT(LogIn(*client, "Login", "mina", "mina-pass"), ElementsAre(Join("Logination", {"0"})));
    EXPECT_EQ(Answer(*client, Join("Register", {"mina", "mina-pass", "mina@mail.com", ""})),
              "RegistrationDone");
    // Names are compared without regard to case: "Mina" collides with "mina". A refused
    // registration is answered with a bare HideWaiting that gives no reason.
    EXPECT_EQ(Answer(*client, Join("Register", {"Mina", "other-pass", "", ""})), "HideWaiting") << "taken";
    EXPECT_EQ(Answer(*client, Join("Register", {"m_1", "other-pass", "", ""})), "HideWaiting") << "unusable";
    const auto answers = LogIn(*client, "Login", "mina", "mina-pass");
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0], Join("Logination", {"1", "mina"}));
    EXPECT_THAT(answers, Contains("phoneNumberNotSubmitted"));
    EXPECT_THAT(answers, Not(Contains("IsGuest")));
}

TEST_F(AccountCommandsTest, AGuestLogsInAsOneAndCompletesTheAccount) {
    auto client = Connect();
    // The answer carries the generated name in made[1] and the password in made[2], the only place
    // where this test can learn them.
    const auto made = net::Split(Answer(*client, "RegisterAsGuest"), net::SPL);
    ASSERT_EQ(made.size(), 3u);
    ASSERT_EQ(made[0], "RegisteredAsGuest");
    EXPECT_EQ(Answer(*client, Join("FinishRegister", {"arash", "arash-pass", ""})), "HideWaiting")
        << "only after the guest's login";
    EXPECT_THAT(LogIn(*client, "Login", made[1], made[2]), Contains("IsGuest"));
    EXPECT_EQ(Answer(*client, Join("FinishRegister", {"arash", "arash-pass", "a@b.c"})),
              Join("RegistrationComplete", {"arash", "arash-pass"}));
    const auto again = LogIn(*client, "Login", "arash", "arash-pass");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0], Join("Logination", {"1", "arash"}));
    EXPECT_THAT(again, Not(Contains("IsGuest")));
    // Completing turns the guest account into the named one, so the generated name and password
    // stop working.
    EXPECT_THAT(LogIn(*client, "Login", made[1], made[2]), ElementsAre(Join("Logination", {"0"})));
}

TEST_F(AccountCommandsTest, PhoneRegistrationTakesTheLoggedCodeAndLogsInByPhoneAfterwards) {
    auto client = Connect();
    // The third field, sent[2], has to go back to the server together with the code in the second
    // step.
    const auto sent = net::Split(Answer(*client, Join("registerWithPhoneNumber", {"09120000001"})), net::SPL);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], "codeSentRegister");
    EXPECT_EQ(sent[1], "09120000001");
    const std::string code = CodeFor("09120000001");
    ASSERT_EQ(code.size(), 5u);
    // Picks a code that is sure to differ from the real one, even if that happens to be 00000.
    const std::string wrong = code == "00000" ? "11111" : "00000";
    EXPECT_EQ(Answer(*client, Join("registerWithPhoneNumber2", {"09120000001", wrong, sent[2], ""})),
              "HideWaiting");
    // The wrong try before this has not used up the code. The answer holds the new password in
    // done[2] and the account's name in done[3], with which the logins below are made.
    const auto done = net::Split(
        Answer(*client, Join("registerWithPhoneNumber2", {"09120000001", code, sent[2], ""})), net::SPL);
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(done[0], "registerationDone2");
    EXPECT_EQ(Answer(*client, Join("registerWithPhoneNumber2", {"09120000001", code, sent[2], ""})),
              "HideWaiting")
        << "a code is used once";
    EXPECT_EQ(Answer(*client, Join("registerWithPhoneNumber", {"09120000001"})), "HideWaiting") << "bound";
    // SmartLogin takes the phone number with or without its leading zero, and the account name as
    // well. All three have to lead to the same account.
    for (const std::string& who : std::vector<std::string>{"09120000001", "9120000001", done[3]}) {
        SCOPED_TRACE(who);
        const auto answers = LogIn(*client, "SmartLogin", who, done[2]);
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers[0], Join("Logination", {"1", done[3]}));
        EXPECT_THAT(answers, Not(Contains("phoneNumberNotSubmitted")));
    }
}

TEST_F(AccountCommandsTest, ACodeTakesThreeTriesAndAConnectionFiveFailures) {
    ASSERT_TRUE(server->Accounts().Create("leila", "leila-pass"));
    ASSERT_TRUE(server->Accounts().SetPhone(server->Accounts().FindByName("leila")->id, "09121110000"));
    auto client = Connect();
    EXPECT_EQ(Answer(*client, Join("forgetPasswordWithPhoneNumber", {"09121110000"})), "codeSentForget");
    const std::string code = CodeFor("09121110000");
    const std::string wrong = code == "00000" ? "11111" : "00000";
    // A failed reset answers with -1 and two blanks. It is followed by a separate HideWaiting,
    // which has to be read after each try to keep the answers in step.
    const std::string refused = Join("passwordReset", {"", "-1", ""});
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(
            Answer(*client, Join("changePasswordWithPhoneNumberAndToken", {"09121110000", wrong, "p2"})),
            refused);
        EXPECT_EQ(client->Receive(), "HideWaiting");
    }
    // The code is the right one this time, so only the three wrong tries before it can explain the
    // refusal.
    EXPECT_EQ(Answer(*client, Join("changePasswordWithPhoneNumberAndToken", {"09121110000", code, "p2"})),
              refused)
        << "the code is void after three wrong tries";
    EXPECT_EQ(client->Receive(), "HideWaiting");
    // Four failures on this connection so far; the fifth closes it to further tries, right or not.
    EXPECT_THAT(LogIn(*client, "Login", "leila", "wrong"), ElementsAre(Join("Logination", {"0"})));
    EXPECT_THAT(LogIn(*client, "Login", "leila", "leila-pass"), ElementsAre(Join("Logination", {"0"})));
    auto other = Connect();
    // The block holds for the one connection: a new one gets in with the same password. That the
    // old password still works also shows that the refused resets to "p2" changed nothing.
    EXPECT_EQ(LogIn(*other, "Login", "leila", "leila-pass")[0], Join("Logination", {"1", "leila"}));
}

TEST_F(AccountCommandsTest, AnAccountTakesFiveWrongPasswordsAcrossConnections) {
    ASSERT_TRUE(server->Accounts().Create("omid", "omid-pass"));
    for (int attempt = 0; attempt < 5; ++attempt) {
        // A new connection for each try keeps every connection at one failure, below its own limit
        // of five. The last refusal, given to the right password on a fresh connection, therefore
        // comes from the count kept for the account.
        auto client = Connect();
        EXPECT_THAT(LogIn(*client, "Login", "omid", "wrong"), ElementsAre(Join("Logination", {"0"})));
    }
    auto client = Connect();
    EXPECT_THAT(LogIn(*client, "Login", "omid", "omid-pass"), ElementsAre(Join("Logination", {"0"})));
}

TEST_F(AccountCommandsTest, ChangesNeedTheLoginAndAnswerAsTheClientExpects) {
    ASSERT_TRUE(server->Accounts().Create("babak", "babak-pass"));
    // The id is kept because the name changes further down, while the checks on the account go on.
    const int32_t id = server->Accounts().FindByName("babak")->id;
    auto client = Connect();
    EXPECT_EQ(Answer(*client, Join("ChangePassword", {"babak-pass", "new-pass"})), "HideWaiting")
        << "no login";
    ASSERT_FALSE(LogIn(*client, "Login", "babak", "babak-pass").empty());
    // Both a wrong current password and an empty new one are refused, and the old password has to
    // remain in force for the change after them to succeed.
    EXPECT_EQ(Answer(*client, Join("ChangePassword", {"wrong", "new-pass"})), "HideWaiting");
    EXPECT_EQ(Answer(*client, Join("ChangePassword", {"babak-pass", ""})), "HideWaiting");
    EXPECT_EQ(Answer(*client, Join("ChangePassword", {"babak-pass", "new-pass"})),
              Join("NewPassword", {"new-pass"}));
    EXPECT_TRUE(server->Accounts().CheckId(id, "new-pass"));
    EXPECT_EQ(Answer(*client, Join("RegisterEmail", {"babak@mail.com"})), "NewEmail");
    EXPECT_EQ(Answer(*client, Join("PassRecovery", {"babak@mail.com"})), "codeSentForget");
    // The recovery code is logged under the address it was sent to, here the mail address just
    // registered.
    EXPECT_FALSE(CodeFor("babak@mail.com").empty());

    EXPECT_EQ(Answer(*client, Join("ChangeUsername", {"babak2"})), "HideWaiting") << "1000 coins only";
    // Credits exactly the price, so the balance of 0 checked below shows that the whole 1000 was
    // taken, once.
    ASSERT_TRUE(server->Accounts().Credit(id, 1000, 0));
    EXPECT_EQ(Answer(*client, Join("ChangeUsername", {"babak2"})), Join("NewUserName", {"babak2"}));
    // The change of name is followed by further messages. They are read up to this one so that the
    // answer to addPhoneNumber is not mistaken for one of them.
    client->ReceiveThrough("Kuzishers");
    EXPECT_EQ(server->Accounts().Find(id)->coins, 0);

    EXPECT_EQ(Answer(*client, Join("addPhoneNumber", {"09125550000"})), "codeSentAdd");
    EXPECT_EQ(Answer(*client, Join("addPhoneNumber2", {"09125550000", CodeFor("09125550000")})),
              "phoneNumberAdded");
    // The balance was 0 after the change of name, so the 20 coins come from binding the phone
    // alone.
    EXPECT_EQ(server->Accounts().Find(id)->coins, 20) << "the binding's reward";
    EXPECT_EQ(server->Accounts().FindByPhone("09125550000")->id, id);
}

TEST_F(AccountCommandsTest, AccountsOutliveTheServerInItsDataFolder) {
    morvik::test::TempDir dir;
    // SetUp has already started a server without a folder; this one takes its place and keeps its
    // accounts in the folder.
    Restart(dir.path());
    auto client = Connect();
    EXPECT_EQ(Answer(*client, Join("Register", {"ziba", "ziba-pass", "", ""})), "RegistrationDone");
    client.reset();
    // The first server is gone before the second starts on the same folder, so the login below can
    // succeed only with what was stored on disk.
    Restart(dir.path());
    client = Connect();
    EXPECT_EQ(LogIn(*client, "Login", "ziba", "ziba-pass")[0], Join("Logination", {"1", "ziba"}));
}

} // namespace
} // namespace morvik::devserver::test
