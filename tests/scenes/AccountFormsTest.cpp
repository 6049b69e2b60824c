// The menu's classic account forms against the local server: registration's checks, the shared
// captcha, the user-name price, the retry after a refused login, and what never reaches the log or the
// settings file.
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "menu/MenuScreens.h"
#include "net/MessageLine.h"
#include "tests/scenes/AccountFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace morvik::test {
namespace {

using menu::MenuReceived;
using net::SPL;
using net::Split;

// The ASSERT in the helper returns from the helper alone. A test that calls it runs on after a
// failed login, so the first failure reported is the one to look at.
struct AccountForms : AccountFixture {
    // Registers through the classic form and waits for the login that follows.
    void RegisterClassic(const std::string& user, const std::string& password) {
        Shell().OpenStartForm("register");
        // The frames let the form's opening run before anything is typed or pressed.
        h->Step(30);
        Type(std::string(kRegister) + "in_RegUser", user);
        Type(std::string(kRegister) + "in_RegPass", password);
        Type(std::string(kRegister) + "in_RegCPass", password);
        // Shown() is read only now, after the form has opened, so the answer belongs to the
        // captcha the form is checked against.
        Type(std::string(kRegister) + "cap_register/in", Shell().cpcha->Shown());
        Press(std::string(kRegister) + "b_register");
        ASSERT_TRUE(LoggedIn());
    }
};

TEST_F(AccountForms, RegistrationChecksInOrderAndSendsNothingUntilAllPass) {
    Launch();
    Shell().OpenStartForm("register");
    h->Step(30);
    struct Case {
        const char* user;
        const char* pass;
        const char* repeat;
        const char* email;
        const char* inviter;
        bool captchaRight;
        const char* notice;
    };
    // The rows stand close to the limits, to pin each rule down. "ali.r" is long enough, so its
    // dot is what refuses it; "ali" is one letter short of four, "passwor" one short of eight.
    // Only the last row has a wrong captcha, with every other field acceptable, so the captcha's
    // notice can't hide an earlier check.
    const Case cases[] = {
        {"", "password1", "password1", "", "", true, "لطفا بخش های ضروری را پر کنید."},
        {"ali.r", "password1", "password1", "", "", true,
         "تنها حروف انگلیسی و اعداد برای نام کاربری مجاز هستند."},
        {"alireza", "password1", "password1", "", "da ra", true,
         "تنها حروف انگلیسی و اعداد برای نام کاربری مجاز هستند."},
        {"ali", "password1", "password1", "", "", true, "نام کابری باید حداقل 4 کاراکتر باشد"},
        {"alireza", "pass word", "pass word", "", "", true,
         "تنها حروف انگلیسی و اعداد و علائم برای رمزعبور مجاز هستند."},
        {"alireza", "password1", "password2", "", "", true, "رمز عبور با تکرارش برابر نیست"},
        {"alireza", "passwor", "passwor", "", "", true, "رمز عبور باید حداقل 8 حرف باشد."},
        {"alireza", "password1", "password1", "mail.com", "", true, "ایمیل بصورت صحیح وارد نشده."},
        {"alireza", "password1", "password1", "", "dara", false, "کد امنیتی اشتباه است."},
    };
    const std::string captcha = std::string(kRegister) + "cap_register/in";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice + std::string(" for ") + c.user);
        // The form keeps its text after a refusal, so each row sets every field, the empty ones
        // too. Otherwise the inviter "da ra" would stay and spoil the rows after it.
        Type(std::string(kRegister) + "in_RegUser", c.user);
        Type(std::string(kRegister) + "in_RegPass", c.pass);
        Type(std::string(kRegister) + "in_RegCPass", c.repeat);
        Type(std::string(kRegister) + "in_RegEmail", c.email);
        Type(std::string(kRegister) + "in_RegInv", c.inviter);
        // Taken before the press, because a refusal draws a new code. For the same reason the
        // answer is read afresh for each row.
        const int before = Shell().cpcha->code();
        Type(captcha, c.captchaRight ? Shell().cpcha->Shown() : "0");
        Press(std::string(kRegister) + "b_register");
        EXPECT_EQ(Shell().lastBoard, c.notice);
        EXPECT_NE(Shell().cpcha->code(), before) << "a new captcha";
        EXPECT_EQ(FieldText(captcha), "");
        EXPECT_EQ(FieldText(std::string(kRegister) + "in_RegUser"), c.user) << "the form kept";
        EXPECT_EQ(FieldText(std::string(kRegister) + "in_RegPass"), c.pass);
        NoticeGone();
        // Shown on the form's four images.
        const std::string shown = Shell().cpcha->Shown();
        // Each character of the code has its own image, in the same order, so a redraw that
        // changed the code but not the pictures fails here.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Shell().img_RegCaptcha.images[i]->spriteName,
                      menu::CaptchaDigits::SpriteName(shown[i]));
    }
    // A count of zero means something only once everything sent has arrived, and Sync waits for
    // that.
    Sync();
    EXPECT_EQ(ServerCount("Register"), 0u);
}

// The shell has one captcha, cpcha, for several forms. Preparing it for one form replaces the code
// another open form is still waiting for, so the answer read earlier must be refused.
TEST_F(AccountForms, PreparingTheEmailCaptchaVoidsTheOneOnAnOpenPasswordForm) {
    Launch();
    RegisterClassic("nima1234", "first-pass");
    Shell().OnWannaChangePassword(1);
    h->Step(30);
    const std::string passAnswer = Shell().cpcha->Shown();
    // Drawn until it differs: a repeat of the same code would prove nothing.
    do
        Shell().ReadyCaptcha("email");
    while (Shell().cpcha->Shown() == passAnswer);
    // The old password is right and the new one matches its repeat, which leaves the outdated
    // captcha answer as the reason for the refusal.
    Type(std::string(kPassword) + "in_CP_old", "first-pass");
    Type(std::string(kPassword) + "in_CP_new", "second-pass");
    Type(std::string(kPassword) + "in_CP_new2", "second-pass");
    Type(std::string(kPassword) + "cap_pass/in", passAnswer);
    Press(std::string(kPassword) + "b_submit");
    EXPECT_EQ(Shell().lastBoard, "کد امنیتی اشتباه است.");
    Sync();
    EXPECT_EQ(ServerCount("ChangePassword"), 0u);
}

TEST_F(AccountForms, AnEmptyNewPasswordIsRefused) {
    Launch();
    RegisterClassic("nima1234", "first-pass");
    Shell().OnWannaChangePassword(1);
    h->Step(30);
    // The new password and its repeat are left untyped. They agree with each other, and the old
    // password and captcha are right, so a check for equality alone would let this through.
    Type(std::string(kPassword) + "in_CP_old", "first-pass");
    Type(std::string(kPassword) + "cap_pass/in", Shell().cpcha->Shown());
    Press(std::string(kPassword) + "b_submit");
    EXPECT_EQ(Shell().lastBoard, "رمز عبور باید شامل اعداد و حروف انگلیسی بزرگ و کوچک باشد!");
    Sync();
    EXPECT_EQ(ServerCount("ChangePassword"), 0u);
}

TEST_F(AccountForms, TheUserNameChangeCostsTwoThousandCoins) {
    struct Case {
        int64_t coins;
        bool asks;
    };
    // One coin below the price and exactly the price: 1999 must be refused and 2000 must be
    // enough.
    for (const Case c : {Case{1999, false}, Case{2000, true}}) {
        SCOPED_TRACE(c.coins);
        // Gives each balance its own server and client. The test framework has already called
        // SetUp once and will call TearDown once more at the end, so the calls stay paired.
        TearDown();
        SetUp();
        // The data folder belongs to the fixture object and outlives the TearDown above, so
        // settings saved in the first pass would still be there in the second.
        engine::Prefs::DeleteAll();
        auto made = server->Accounts().Create("kaveh", "kaveh-pass");
        ASSERT_TRUE(made);
        // Credits the difference, so the result does not depend on what a new account starts with.
        ASSERT_TRUE(server->Accounts().Credit(made->id, c.coins - made->coins, 0));
        // The name and password have to be saved before Launch, as the menu logs in with them by
        // itself and the test opens no login form.
        engine::Prefs::SetString("username", "kaveh");
        ASSERT_TRUE(engine::Credentials::Store().Set("password", "kaveh-pass"));
        Launch();
        ASSERT_TRUE(LoggedIn());
        // Being logged in is not enough: the price is compared with the balance the shell holds,
        // so wait until that is the credited one.
        ASSERT_TRUE(Until([&] { return Shell().coins == c.coins; }));
        Shell().OnWannaChangeUsername(1);
        h->Step(30);
        Type(std::string(kUsername) + "in_CU_new", "kaveh2000");
        Type(std::string(kUsername) + "cap_changeUsername/in", Shell().cpcha->Shown());
        Press(std::string(kUsername) + "b_submit");
        // An empty question shows that the confirmation was never prepared, not just that nothing
        // was sent.
        const std::string question = Shell().txt_CU_sure->text();
        if (!c.asks) {
            EXPECT_EQ(Shell().lastBoard, "سکه کافی ندارید!");
            EXPECT_EQ(question, "");
            Sync();
            EXPECT_EQ(ServerCount("ChangeUsername"), 0u);
            continue;
        }
        EXPECT_EQ(question, "آیا از تغییر نام کاربری خود به kaveh2000 و پرداخت 2000 سکه اطمینان دارید؟");
        h->Step(30);
        Press("Canvas/ChangeUsernameScreen/anm_changeuser/main/bg2/sure/b_yes");
        ASSERT_TRUE(Until([&] { return Handled(MenuReceived::NewUserName) == 1; }));
        EXPECT_EQ(engine::Prefs::GetString("username"), "kaveh2000");
        // Read from the server's own account, so the charge is proved there: 2000 less 2000 leaves
        // 0.
        EXPECT_EQ(server->Accounts().Find(made->id)->coins, 0);
        EXPECT_EQ(FieldText(std::string(kUsername) + "in_CU_new"), "") << "the form cleared on close";
    }
}

TEST_F(AccountForms, ARefusedLoginByIdRetriesOnceByNameThenShowsTheNotice) {
    auto made = server->Accounts().Create("roya", "roya-pass");
    ASSERT_TRUE(made);
    engine::Prefs::SetString("username", "roya");
    // The saved id makes the first attempt go by id. The wrong password has both attempts refused,
    // and both refusals arrive as Logination, hence the count of 2 below.
    engine::Prefs::SetString("id", std::to_string(made->id));
    ASSERT_TRUE(engine::Credentials::Store().Set("password", "not-her-pass"));
    Launch();
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::Logination) == 2; }));
    // Leaves room for a third attempt to be made and to reach the server, so that the counts of
    // one below show that the retry happens once.
    h->Step(10);
    Sync();
    EXPECT_EQ(ServerLines("LoginWithUserID").size(), 1u);
    const auto byName = ServerLines("Login");
    ASSERT_EQ(byName.size(), 1u);
    EXPECT_EQ(Split(byName[0], SPL).at(1), "roya");
    EXPECT_EQ(Shell().lastBoard, "ورود ناموفق بود.");
    EXPECT_FALSE(Shell().isLoggedIn);
}

TEST_F(AccountForms, NoPasswordOrCodeReachesTheLogOrTheSettingsFile) {
    // Created before Launch, so the capture covers the start, the registration and the password
    // change.
    LogCapture log;
    Launch();
    RegisterClassic("parsa1234", "Secret-One1");
    Shell().OnWannaChangePassword(1);
    h->Step(30);
    Type(std::string(kPassword) + "in_CP_old", "Secret-One1");
    Type(std::string(kPassword) + "in_CP_new", "Secret-Two2");
    Type(std::string(kPassword) + "in_CP_new2", "Secret-Two2");
    const std::string captcha = Shell().cpcha->Shown();
    Type(std::string(kPassword) + "cap_pass/in", captcha);
    Press(std::string(kPassword) + "b_submit");
    // The stored password is read only after the server's answer has been handled; before that the
    // change may still be on its way.
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::NewPassword) == 1; }));
    // The new password has to be kept for the next login, and its place is the credential store.
    // The check below makes sure the settings file does not hold it as well.
    EXPECT_EQ(engine::Credentials::Store().Get("password"), std::optional<std::string>("Secret-Two2"));
    EXPECT_TRUE(server->Accounts().CheckName("parsa1234", "Secret-Two2"));

    ExpectNowhere(log, {"Secret-One1", "Secret-Two2"});
    EXPECT_EQ(engine::Prefs::GetString("username"), "parsa1234");
}

// The number is typed in Persian digits without the leading zero and must reach the server as
// 09125550000, the form under which the code and the account are then looked up.
TEST_F(AccountForms, ThePhonePanelBindsTheNormalisedNumberWithTheLoggedCode) {
    auto made = server->Accounts().Create("shirin", "shirin-pass");
    ASSERT_TRUE(made);
    engine::Prefs::SetString("username", "shirin");
    ASSERT_TRUE(engine::Credentials::Store().Set("password", "shirin-pass"));
    Launch();
    // The server reports the missing number after login. The panel's entry buttons are checked
    // after that, and must be gone once a number is bound.
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::phoneNumberNotSubmitted) == 1; }));
    h->Step(30);
    const std::string panel = "Canvas/AddPhoneScreen/";
    const std::string c1 = panel + "animator/main/bg/c1/card/";
    const std::string c2 = panel + "animator/main/bg/c2/card/";
    ASSERT_TRUE(h->Get(panel + "rewardButton").activeSelf());
    ASSERT_TRUE(h->Get("Canvas/AccountEntries/settingButton").activeSelf());
    Press(panel + "rewardButton");
    h->Step(30);
    Type(c1 + "phoneNumber", "۹۱۲۵۵۵۰۰۰۰");
    Press(c1 + "b_sendNumber");
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::codeSentAdd) == 1; }));
    EXPECT_EQ(Split(ServerLines("addPhoneNumber").at(0), SPL).at(1), "09125550000");
    EXPECT_EQ(FieldText(c1 + "phoneNumber"), "") << "cleared for the code page";
    h->Step(30);
    Type(c2 + "token", CodeFor("09125550000"));
    // This card has a Captcha component of its own, so the answer comes from there and not from
    // the shell's shared cpcha.
    Type(c2 + "captcha/in", CaptchaAt(c2 + "captcha").Shown());
    Press(c2 + "b_sendToken");
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::phoneNumberAdded) == 1; }));
    EXPECT_EQ(server->Accounts().FindByPhone("09125550000")->id, made->id);
    EXPECT_FALSE(h->Get(panel + "rewardButton").activeSelf());
    EXPECT_FALSE(h->Get("Canvas/AccountEntries/settingButton").activeSelf());
}

TEST_F(AccountForms, AGuestCompletesTheAccountAndTheMenuLogsInUnderTheNewName) {
    Launch();
    Press(std::string(kPageA) + "b_guest");
    ASSERT_TRUE(LoggedIn());
    ASSERT_TRUE(Until([&] { return Handled(MenuReceived::IsGuest) == 1; }));
    // Kept to check at the end that the guest name no longer leads to an account.
    const std::string guest = engine::Prefs::GetString("username");
    ASSERT_TRUE(guest.starts_with("guest"));
    h->Step(30);
    Press("Canvas/FinishRegisterScreen/guestEntry");
    h->Step(30);
    const std::string form = "Canvas/FinishRegisterScreen/an_freg/main/bg/";
    Type(form + "inp_FRuser", "Golnaz77");
    Type(form + "inp_FRpass", "golnaz-pass");
    Type(form + "inp_FRcopass", "golnaz-pass");
    Type(form + "cap_guest/in", Shell().cpcha->Shown());
    // By id: the reloaded scene's shell may take the old one's memory.
    const uint64_t before = Shell().id();
    Press(form + "b_submit");
    // Waited for separately from the reload, so a failure tells whether the form was never sent or
    // the menu did not come back.
    ASSERT_TRUE(Until([&] { return ServerCount("FinishRegister") == 1; })) << "the completion goes out";
    ASSERT_TRUE(Until([&] {
        // Read anew on each try, as the shell is replaced during the reload and there may be none
        // for a while.
        auto* now = menu::CMenuUIHandle::MenuUIHandle;
        return now && now->id() != before && now->isLoggedIn;
    })) << "the menu reloads and logs in";
    EXPECT_EQ(engine::Prefs::GetString("username"), "golnaz77") << "sent lower-cased";
    EXPECT_EQ(engine::Credentials::Store().Get("password"), std::optional<std::string>("golnaz-pass"));
    const auto account = server->Accounts().FindByName("golnaz77");
    ASSERT_TRUE(account);
    EXPECT_FALSE(server->Accounts().IsGuest(account->id));
    EXPECT_FALSE(server->Accounts().FindByName(guest));
    // ServerLines looks at the newest connection only, so the guest's own traffic on the earlier
    // link is not counted here.
    const auto logins = ServerLines("LoginWithUserID");
    ASSERT_EQ(logins.size(), 1u) << "the new link logs in by the saved id";
    EXPECT_EQ(Split(logins[0], SPL).at(1), std::to_string(account->id));
    // The reloaded menu is a full member's: no start screen, no completion entry.
    h->Step(60);
    // The count was 1 before the reload and is 0 now because the new scene counts from the start,
    // so this speaks for the reloaded menu alone.
    EXPECT_EQ(Handled(MenuReceived::IsGuest), 0u);
    EXPECT_FALSE(Shell().isGuest);
    EXPECT_FALSE(h->Get("Canvas/StartScreen").activeInHierarchy());
    EXPECT_FALSE(h->Get("Canvas/FinishRegisterScreen/guestEntry").activeInHierarchy());
    EXPECT_TRUE(Shell().screens->IsOpen("anm_Butts"));
}

} // namespace
} // namespace morvik::test
