// The start screen against the local server: phone registration, its completion's checks, and the
// recovery by phone with a wrong and a right code.
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "net/MessageLine.h"
#include "tests/scenes/AccountFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

using menu::MenuReceived;
using net::SPL;
using net::Split;

// Types and presses at object paths on the start screen, then compares the screen's state, the
// lines the local server received and the accounts and preferences left behind. Answers arrive in
// their own time, so a test waits with Until on the Handled count of a message before it reads
// what that message changed. Codes are taken from the server through CodeFor and captcha answers
// from the screen itself, since neither is known beforehand. A login shows up only after the menu
// has reloaded, which is what LoggedIn waits for.
struct AccountStartScreen : AccountFixture {};

TEST_F(AccountStartScreen, PhoneRegistrationSavesTheLoginAndLogsInById) {
    LogCapture log;
    Launch();
    EXPECT_EQ(Start().section, "A");
    EXPECT_EQ(Start().page, 1);
    // Persian digits and no leading zero, as a player may type it.
    Type(std::string(kPageA) + "A1_NumberInput", "۹۱۲۱۲۳۴۵۶۷");
    Press(std::string(kPageA) + "A1_code");
    // The wait is for the client to have handled the reply, not just for the server to have
    // received the request, because the checks below read the page the screen moved to as well.
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::codeSentRegister) == 1; }));
    const auto asked = ServerLines("registerWithPhoneNumber");
    ASSERT_EQ(asked.size(), 1u);
    // Field 0 is the command, so the number is field 1. The ten Persian digits typed above come
    // out as ASCII digits with a 0 put in front.
    EXPECT_EQ(Split(asked[0], SPL).at(1), "09121234567");
    EXPECT_EQ(Start().section, "B");
    EXPECT_EQ(Start().page, 1);
    EXPECT_EQ(h->Get(std::string(kPageB1) + "B1_title").GetComponent<engine::ui::Text>()->text(),
              "یک کد به شماره 09121234567 ارسال شد!");

    const std::string code = CodeFor("09121234567");
    ASSERT_FALSE(code.empty());
    Type(std::string(kPageB1) + "B1_token", code);
    Type(std::string(kPageB1) + "B1_moaref", "Dara");
    Press(std::string(kPageB1) + "B1_Register");
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::registerationDone2) == 1; }));
    const auto registered = ServerLines("registerWithPhoneNumber2");
    ASSERT_EQ(registered.size(), 1u);
    const auto fields = Split(registered[0], SPL);
    // Five fields counting the command itself: command, phone, code, id, inviter. The count is
    // asserted first because the lines below index up to 4.
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[1], "09121234567");
    EXPECT_EQ(fields[2], code);
    EXPECT_EQ(fields[3], Start().userID) << "the id from codeSentRegister";
    EXPECT_EQ(fields[4], "Dara") << "the inviter as typed";

    const auto account = server->Accounts().FindByPhone("09121234567");
    ASSERT_TRUE(account);
    EXPECT_EQ(engine::Prefs::GetString("id"), std::to_string(account->id));
    EXPECT_EQ(engine::Prefs::GetString("username"), account->name);
    EXPECT_FALSE(engine::Prefs::HasKey("password"));
    // The player never typed a password here. The server made it, so the saved copy can only be
    // proved by asking the accounts whether it opens this id. It must be in the credential store
    // and not in the plain preferences.
    const auto password = engine::Credentials::Store().Get("password");
    ASSERT_TRUE(password);
    EXPECT_TRUE(server->Accounts().CheckId(account->id, *password)) << "the server's password was saved";
    EXPECT_TRUE(Start().registrationInProgress);
    EXPECT_EQ(Start().section, "B");
    EXPECT_EQ(Start().page, 2);
    EXPECT_FALSE(Shell().isLoggedIn) << "the login's answers wait for the scene to reload";

    // This leaves the second page unfilled. The account already exists by now, so the reloaded
    // menu can log in with the saved id and password.
    Press(std::string(kPageB2) + "b_notNow");
    ASSERT_TRUE(LoggedIn());
    EXPECT_EQ(ServerLines("LoginWithUserID").size(), 1u) << "the reloaded menu logs in by id";
    // Holds beside the check above only because ServerLines matches the whole command: a prefix
    // match would count LoginWithUserID here too.
    EXPECT_TRUE(ServerLines("Login").empty());

    // The capture was opened before Launch, so the search for the code and the password covers the
    // log of the whole run.
    ExpectNowhere(log, {code, *password});
}

TEST_F(AccountStartScreen, TheCompletionChecksInOrderAndSendsNothingUntilAllPass) {
    Launch();
    // Goes straight to the second page without registering a phone, as these checks concern the
    // form alone.
    Start().Navigate("B_2");
    h->Step(30);
    const std::string captchaPath = std::string(kPageB2) + "B2_captcha";
    struct Case {
        const char* user;
        const char* pass;
        const char* repeat;
        const char* email;
        bool captchaRight;
        const char* notice;
    };
    // From the third row on, each row breaks one rule only, so its notice names the check that
    // fired. The second row breaks several: its password is empty and "ali" is also too short, and
    // the notice shows that the check for required fields comes first. "passwor" has 7 characters,
    // one below the minimum of 8.
    const Case cases[] = {
        {"", "password1", "password1", "", true, "لطفا بخش های ضروری را پر کنید."},
        {"ali", "", "", "", true, "لطفا بخش های ضروری را پر کنید."},
        {"ali_r", "password1", "password1", "", true, "تنها حروف انگلیسی و اعداد مجاز هستند."},
        {"ali", "password1", "password1", "", true, "نام کابری باید حداقل 4 کاراکتر باشد"},
        {"alireza", "pass word", "pass word", "", true, "تنها حروف انگلیسی و اعداد مجاز هستند."},
        {"alireza", "password1", "password2", "", true, "رمز عبور با تکرارش برابر نیست"},
        {"alireza", "passwor", "passwor", "", true, "رمز عبور باید حداقل 8 حرف باشد."},
        {"alireza", "password1", "password1", "ali@mail", true, "ایمیل بصورت صحیح وارد نشده."},
        {"alireza", "password1", "password1", "ali@mail.com", false, "کد امنیتی اشتباه است."},
    };
    for (const Case& c : cases) {
        // Two of the notices occur in two rows each, so the trace adds the name and password to
        // tell the rows apart.
        SCOPED_TRACE(c.notice + std::string(" for ") + c.user + "/" + c.pass);
        Type(std::string(kPageB2) + "B2_username", c.user);
        Type(std::string(kPageB2) + "B2_password", c.pass);
        Type(std::string(kPageB2) + "B2_password2", c.repeat);
        Type(std::string(kPageB2) + "B2_email", c.email);
        // Every refused press makes a new captcha, so the right answer has to be read again for
        // each row.
        const std::string shown = CaptchaAt(captchaPath).Shown();
        Type(captchaPath + "/in", c.captchaRight ? shown : "0000");
        const std::string codeBefore = CaptchaAt(captchaPath).code;
        Press(std::string(kPageB2) + "b_finish");
        EXPECT_EQ(Shell().lastBoard, c.notice);
        EXPECT_NE(CaptchaAt(captchaPath).code, codeBefore) << "a new captcha";
        EXPECT_EQ(FieldText(captchaPath + "/in"), "") << "its answer cleared";
        EXPECT_EQ(FieldText(std::string(kPageB2) + "B2_username"), c.user) << "the form kept";
        EXPECT_EQ(FieldText(std::string(kPageB2) + "B2_password"), c.pass);
        NoticeGone();
    }
    // A count of zero proves something only once whatever was on its way has arrived, so the Sync
    // must come before it.
    Sync();
    EXPECT_EQ(ServerCount("FinishRegister"), 0u);
}

TEST_F(AccountStartScreen, RecoveryByPhoneRefusesAWrongCodeThenResetsThePassword) {
    auto made = server->Accounts().Create("sara", "old-password");
    ASSERT_TRUE(made);
    // Stored with its leading zero. The player types it without one below, and the account is
    // found only if the client adds it.
    ASSERT_TRUE(server->Accounts().SetPhone(made->id, "09351112233"));
    Launch();
    Press(std::string(kPageA) + "b_login");
    h->Step(30);
    Press(std::string(kPageC1) + "b_forgot");
    h->Step(30);
    Type(std::string(kPageC2) + "C2_phoneOrEmail", "9351112233");
    Press(std::string(kPageC2) + "C2_submit");
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::codeSentForget) == 1; }));
    EXPECT_EQ(Split(ServerLines("forgetPasswordWithPhoneNumber").at(0), SPL).at(1), "09351112233")
        << "the number goes normalised";
    EXPECT_EQ(Start().page, 3);
    h->Step(30);

    const std::string captchaPath = std::string(kPageC3) + "C3_captcha";
    // Fills the whole page on each call and reads the captcha as it stands then, so the code is
    // the only thing that differs between the two submits.
    auto submit = [&](const std::string& code) {
        Type(std::string(kPageC3) + "C3_token", code);
        Type(std::string(kPageC3) + "C3_password", "new-password");
        Type(std::string(kPageC3) + "C3_password2", "new-password");
        Type(captchaPath + "/in", CaptchaAt(captchaPath).Shown());
        Press(std::string(kPageC3) + "C3_submit");
    };
    const std::string code = CodeFor("09351112233");
    // The code is the server's choice, so a fixed wrong one could happen to be right: if it is
    // 00000, 11111 is sent instead.
    submit(code == "00000" ? "11111" : "00000");
    // The refusal comes in the same message as a success would, so the count rises here although
    // nothing was reset.
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::passwordReset) == 1; }));
    EXPECT_EQ(Shell().lastBoard, "کد ارسالی را اشتباه وارد کرده اید!");
    EXPECT_EQ(Start().section, "C");
    EXPECT_EQ(Start().page, 3);
    EXPECT_TRUE(server->Accounts().CheckName("sara", "old-password"));
    NoticeGone();

    // No new code is requested: the first one must still work after a wrong attempt.
    submit(code);
    ASSERT_TRUE(LoggedIn()) << "the menu reloads and logs in with the new password";
    EXPECT_TRUE(server->Accounts().CheckName("sara", "new-password"));
    // Neither the name nor the id was typed in this test, so what is saved here has to come from
    // the server's answers.
    EXPECT_EQ(engine::Prefs::GetString("username"), "sara");
    EXPECT_EQ(engine::Prefs::GetString("id"), std::to_string(made->id));
}

} // namespace
} // namespace morvik::test
