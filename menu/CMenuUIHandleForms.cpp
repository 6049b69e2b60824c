// The menu controller's account forms: classic login and registration, the guest's registration and
// its completion, e-mail, phone binding, user-name and password changes, classic password recovery.
#include "engine/SceneManager.h"
#include "menu/AccountChecks.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FormChecks.h"
#include "menu/FormFields.h"
#include "menu/MenuScreens.h"
#include "menu/SavedLogin.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"
#include "net/SceneIndex.h"

#include <array>

namespace morvik::menu {

namespace {

using Screen = AccountFormWidgets::Screen;

// Pointers to members keep a row free of an instance, so the table can be constexpr and
// ReadyCaptcha applies a row to the controller with this->*.
struct CaptchaForm {
    std::string_view where;
    AccountFormWidgets::Field AccountFormWidgets::*input;
    CaptchaDigits AccountFormWidgets::*images;
};

// A form that uses the shared captcha needs a row here. ReadyCaptcha called with a name that has
// no row still draws a new code, but clears no input and shows no image.
constexpr std::array kCaptchaForms = {
    CaptchaForm{"login", &AccountFormWidgets::in_LogCaptcha, &AccountFormWidgets::img_LogCaptcha},
    CaptchaForm{"register", &AccountFormWidgets::in_RegCaptcha, &AccountFormWidgets::img_RegCaptcha},
    CaptchaForm{"guest", &AccountFormWidgets::inp_FRcaptcha, &AccountFormWidgets::img_FRCaptcha},
    CaptchaForm{"email", &AccountFormWidgets::in_setEmailCaptcha, &AccountFormWidgets::img_setEmailCaptcha},
    CaptchaForm{"pass", &AccountFormWidgets::in_CPCaptcha, &AccountFormWidgets::img_CPCaptcha},
    CaptchaForm{"changeUsername", &AccountFormWidgets::in_CUCaptcha, &AccountFormWidgets::img_CUCaptcha},
    CaptchaForm{"repass", &AccountFormWidgets::in_rePassCap, &AccountFormWidgets::img_rePassCaptcha},
};

constexpr std::string_view kWrongCaptcha = "کد امنیتی اشتباه است.";
constexpr std::string_view kWrongNumberNotice = "شماره تلفن به درستی وارد نشده.";
constexpr std::string_view kNoCode = "لطفا کد ارسالی را وارد کنید.";
constexpr std::string_view kNoEmail = "لطفا ایمیل را وارد کنید.";
constexpr size_t kMinCode = 4;
// Both bounds are inclusive: ChangeUsername accepts 5 and 20, and refuses 4 and 21. The refusal
// texts spell these numbers out, so they change together with the constants.
constexpr size_t kMinNewUserName = 5;
constexpr size_t kMaxNewUserName = 20;

void Open(const Screen& screen) {
    if (auto* s = screen.Get())
        s->Open();
}

void Close(const Screen& screen) {
    if (auto* s = screen.Get())
        s->Close();
}

// Extra switches the page inside a screen. For anm_Start this file uses 0 for login, 1 for
// registration and 2 for password recovery.
void Page(const Screen& screen, int page) {
    if (auto* s = screen.Get())
        s->Extra(page);
}

// A form opens in place of the main buttons, which come back when it closes.
void OpenForm(const Screen& form, const Screen& mainButtons) {
    Close(mainButtons);
    Open(form);
}

void CloseForm(const Screen& form, const Screen& mainButtons) {
    Close(form);
    Open(mainButtons);
}

// Read at each use instead of being kept, because the static pointer may be null; callers test it
// before sending.
net::CMenuSvLink* Link() {
    return net::CMenuSvLink::MenuSvLink;
}

} // namespace

bool CMenuUIHandle::Validate(std::string_view text, std::string_view mode) {
    return menu::Validate(text, mode);
}

// One captcha object serves the forms of the table, created on first use. Drawing a new code
// replaces the one before it, so an image still showing on another form no longer matches. Callers
// must therefore finish their captcha check before they call this.
void CMenuUIHandle::ReadyCaptcha(std::string_view where) {
    if (!cpcha)
        cpcha.emplace();
    // Drawn before the loop, so the images get the new code and not the last one.
    cpcha->New();
    for (const CaptchaForm& form : kCaptchaForms) {
        if (form.where != where)
            continue;
        Clear(this->*form.input);
        (this->*form.images).Show(cpcha->Shown());
    }
}

namespace {

// Before the first ReadyCaptcha there is no captcha to compare with, and the answer counts as
// wrong.
bool SharedCaptchaRight(const std::optional<Captcha2>& captcha, const AccountFormWidgets::Field& input) {
    return captcha && captcha->IsRight(Cleaned(input));
}

} // namespace

// The name serves three purposes: it picks the page, finds the captcha row and becomes menuPhase.
// Any name but "register" lands on page 0.
void CMenuUIHandle::OpenStartForm(std::string_view name) {
    // The classic forms take the place of the start screen's own pages.
    if (auto* start = StartMenuHandler::instance)
        start->Navigate("A_0");
    Page(anm_Start, name == "register" ? 1 : 0);
    ReadyCaptcha(name);
    menuPhase = std::string(name);
}

// The start screen and the main buttons are opposites: showing one hides the other.
void CMenuUIHandle::SetStartShown(bool shown) {
    obj_start = shown;
    // Through the shell's screens where they hold these, so their record of what is open stays true.
    auto* s = screens.Get();
    // Each of the two screens is looked up by itself, so the shell may hold one while the other
    // goes through its own handle.
    if (s && s->Has("start"))
        shown ? s->Open("start") : s->Close("start");
    else if (auto* start = startScreen.Get())
        start->SetActive(shown);
    if (s && s->Has("anm_Butts"))
        shown ? s->Close("anm_Butts") : s->Open("anm_Butts");
    else if (shown)
        Close(formsMainButtons);
    else
        Open(formsMainButtons);
}

void CMenuUIHandle::ShowAccountEntries() {
    // They are the settings screen's entries: shown with it where the shell has one.
    const auto* s = screens.Get();
    // A shell without a "settings" screen, or no shell at all, counts as settings being shown, so
    // the entries then depend on the login alone.
    const bool settingsShown = !s || !s->Has("settings") || s->IsOpen("settings");
    if (auto* root = accountEntries.Get())
        root->SetActive(isLoggedIn && settingsShown);
    const std::pair<const H<engine::GameObject>*, bool> entries[] = {
        {&setEmailEntry, obj_setEmail},
        {&changeUsernameEntry, obj_changeUsername},
        {&changePasswordEntry, obj_changePassword},
    };
    // Each entry follows its own flag, whatever was decided for the root above.
    for (const auto& [entry, shown] : entries)
        if (auto* object = entry->Get())
            object->SetActive(shown);
}

// Step 0 closes the form; any other value opens it with a fresh captcha.
void CMenuUIHandle::OpenFinishRegister(int32_t step) {
    if (step == 0) {
        CloseForm(an_freg, formsMainButtons);
        menuPhase = "menu";
        return;
    }
    ReadyCaptcha("guest");
    OpenForm(an_freg, formsMainButtons);
    menuPhase = "freg";
}

void CMenuUIHandle::Login() {
    const std::string password = Cleaned(in_LogPass);
    const std::string user = Lower(Cleaned(in_LogUser));
    // The list is built in full before FirstRefusal picks the first row whose condition is false,
    // so with an empty field and a wrong captcha the player reads about the field.
    const auto refusal = FirstRefusal({
        {!user.empty() && !password.empty(), "لطفا همه بخش ها را پر کنید."},
        {SharedCaptchaRight(cpcha, in_LogCaptcha), kWrongCaptcha},
    });
    // Must follow the checks, since it empties the captcha input and replaces the code they
    // compare. Coming before the branch, it gives a new code to a refused and a sent attempt
    // alike.
    ReadyCaptcha("login");
    if (refusal) {
        SetBoard00(std::string(*refusal));
        return;
    }
    // Stored before the field is cleared and before the server has answered; LoginFailed can send
    // it again from there.
    SavedLogin::SetPassword(password);
    Clear(in_LogPass);
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->Login(user, password);
}

// Sends the classic registration once CheckRegistration finds nothing to refuse. Name, e-mail and
// inviter are lowered, while the password and its repeat keep their case. The captcha result is
// taken while the input is built, before ReadyCaptcha changes the code.
void CMenuUIHandle::Register() {
    RegistrationInput in{Lower(Cleaned(in_RegUser)), Cleaned(in_RegPass),
                         Cleaned(in_RegCPass),       Lower(Cleaned(in_RegEmail)),
                         Lower(Cleaned(in_RegInv)),  SharedCaptchaRight(cpcha, in_RegCaptcha)};
    RegistrationNotices notices;
    notices.userChars = "تنها حروف انگلیسی و اعداد برای نام کاربری مجاز هستند.";
    notices.passChars = "تنها حروف انگلیسی و اعداد و علائم برای رمزعبور مجاز هستند.";
    if (const auto refusal = CheckRegistration(in, notices)) {
        SetBoard00(std::string(*refusal));
        ReadyCaptcha("register");
        return;
    }
    // Register stores the password but leaves in_RegUser filled: OnRegistrationDone takes the name
    // from that field, so clearing it here would save an empty name.
    SavedLogin::SetPassword(in.pass);
    Clear(in_RegPass);
    Clear(in_RegCPass);
    ReadyCaptcha("register");
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->Register(in.user, in.pass, in.email, in.inviter);
}

void CMenuUIHandle::RegisterAsGuest() {
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->RegisterAsGuest();
}

// The guest's form has no inviter field, hence the empty fifth value, and it uses the default
// notices. The saved login stays as it is until OnRegistrationFinished brings the name and
// password to store.
void CMenuUIHandle::FinishRegister() {
    RegistrationInput in{Lower(Cleaned(inp_FRuser)),
                         Cleaned(inp_FRpass),
                         Cleaned(inp_FRcopass),
                         Lower(Cleaned(inp_FRemail)),
                         {},
                         SharedCaptchaRight(cpcha, inp_FRcaptcha)};
    if (const auto refusal = CheckRegistration(in, {})) {
        SetBoard00(std::string(*refusal));
        ReadyCaptcha("guest");
        return;
    }
    Clear(inp_FRpass);
    Clear(inp_FRcopass);
    ReadyCaptcha("guest");
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->FinishRegister(in.user, in.pass, in.email);
}

// A failed login by id falls back once to the saved name and password; any other failure is shown
// to the player. Both kinds raise loginFailures.
void CMenuUIHandle::LoginFailed() {
    ++loginFailures;
    if (!_isLogginwithid) {
        SetBoard00("ورود ناموفق بود.");
        return;
    }
    // Cleared before the retry, so that a second failure reaches the notice above instead of
    // sending the same login again.
    _isLogginwithid = false;
    if (auto* l = Link())
        l->Login(SavedLogin::UserName(), SavedLogin::Password());
}

// The password was already stored by Register, so just the name is added here before both are
// saved.
void CMenuUIHandle::OnRegistrationDone() {
    SavedLogin::SetUserName(Lower(Cleaned(in_RegUser)));
    SavedLogin::Save();
    Boot();
    SetStartShown(false);
}

void CMenuUIHandle::OnRegistrationDoneAsGuest(std::string user, std::string pass) {
    SavedLogin::SetUserName(user);
    SavedLogin::SetPassword(pass);
    SavedLogin::Save();
    Boot();
    SetStartShown(false);
}

// The guest now has a full account: the new login is saved first, then the link is dropped and the
// menu scene loaded again, so the fresh menu finds the new name and password.
void CMenuUIHandle::OnRegistrationFinished(std::string us, std::string ps) {
    SavedLogin::SetUserName(us);
    SavedLogin::SetPassword(ps);
    SavedLogin::Save();
    SetStartShown(false);
    if (auto* l = Link())
        l->disconnect();
    engine::SceneManager::LoadScene(static_cast<int>(net::SceneIndex::Menu));
}

// Step 1 opens the form; any other step closes it and brings the main buttons back.
void CMenuUIHandle::OnWannaChangePassword(int32_t step) {
    if (step == 1) {
        ReadyCaptcha("pass");
        OpenForm(an_changePassword, formsMainButtons);
        return;
    }
    CloseForm(an_changePassword, formsMainButtons);
}

// Two empty new-password fields equal each other and pass the first row, so it is the second row
// that stops them. The old password is sent as typed, for the server to judge.
void CMenuUIHandle::ChangePassword() {
    const std::string old = Cleaned(in_CP_old);
    const std::string next = Cleaned(in_CP_new);
    constexpr std::string_view kPasswordRule = "رمز عبور باید شامل اعداد و حروف انگلیسی بزرگ و کوچک باشد!";
    // An empty new password would lock the account out: refused like a password of wrong characters.
    const auto refusal = FirstRefusal({
        {next == Cleaned(in_CP_new2), "رمز عبور با تکرارش یکسان نیست"},
        {!next.empty() && Validate(next, "PASSWORD"), kPasswordRule},
        {SharedCaptchaRight(cpcha, in_CPCaptcha), kWrongCaptcha},
    });
    if (refusal) {
        SetBoard00(std::string(*refusal));
        ReadyCaptcha("pass");
        return;
    }
    Clear(in_CP_old);
    ReadyCaptcha("pass");
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->ChangePassword(old, next);
}

void CMenuUIHandle::OnWannaSetEmail(int32_t step) {
    if (step == 1) {
        ReadyCaptcha("email");
        OpenForm(an_setEmail, formsMainButtons);
        return;
    }
    CloseForm(an_setEmail, formsMainButtons);
}

// The captcha is renewed after the checks and before the branch, so each attempt uses up its code.
void CMenuUIHandle::SetEmail() {
    const std::string email = Cleaned(inp_setEmail);
    const auto refusal = FirstRefusal({
        {Validate(email, "EMAIL"), kNoEmail},
        {SharedCaptchaRight(cpcha, in_setEmailCaptcha), kWrongCaptcha},
    });
    ReadyCaptcha("email");
    if (refusal) {
        SetBoard00(std::string(*refusal));
        return;
    }
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->RegisterEmail(email);
}

// The phone form has a captcha component of its own, so it calls NewCaptcha on that and has no row
// in kCaptchaForms.
void CMenuUIHandle::OnWannaSetPhone(int32_t step) {
    if (step == 1) {
        if (auto* c = phoneSetCaptcha.Get())
            c->NewCaptcha();
        OpenForm(an_setPhone, formsMainButtons);
        return;
    }
    CloseForm(an_setPhone, formsMainButtons);
}

// First half of the phone binding. ValidatePhoneNumber gives back either the number to send or the
// marker kWrongNumber, so its result must be compared before it is used.
void CMenuUIHandle::SetPhone() {
    const std::string phone = ValidatePhoneNumber(Cleaned(inp_setPhone));
    if (phone == kWrongNumber) {
        SetBoard00(std::string(kWrongNumberNotice));
        if (auto* c = phoneSetCaptcha.Get())
            c->NewCaptcha();
        return;
    }
    waitingNoTimeOut = true;
    Waiting(true);
    // Kept for SetPhone2, which then confirms the number this request named even if the field has
    // been edited since.
    _phoneNumber = phone;
    if (auto* l = Link())
        l->addPhoneNumber(phone);
}

// Second half of the binding: sends the code together with the number kept by SetPhone. A code of
// three characters is refused before the captcha is touched; one of four goes on to the captcha
// check.
void CMenuUIHandle::SetPhone2() {
    const std::string code = Cleaned(inp_setPhoneToken);
    if (code.size() < kMinCode) {
        SetBoard00(std::string(kNoCode));
        return;
    }
    auto* captcha = phoneSetCaptcha.Get();
    // The answer is taken before NewCaptcha replaces the picture it belongs to.
    const bool right = captcha && captcha->IsRight();
    if (captcha)
        captcha->NewCaptcha();
    if (!right) {
        SetBoard00(std::string(kWrongCaptcha));
        return;
    }
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->addPhoneNumber2(_phoneNumber, code);
}

// Step 1 opens the form, step 2 asks for confirmation, and any other step closes the form and
// empties the name. ChangeUsername calls steps 2 and 0 itself.
void CMenuUIHandle::OnWannaChangeUsername(int32_t step) {
    if (step == 1) {
        ReadyCaptcha("changeUsername");
        OpenForm(anm_changeuser, formsMainButtons);
        return;
    }
    if (step == 2) {
        // Having exactly the price is enough. The question below writes the price out as 2000, so
        // it has to change along with kUserNamePrice.
        if (coins < kUserNamePrice) {
            SetBoard00("سکه کافی ندارید!");
            return;
        }
        if (auto* sure = txt_CU_sure.Get())
            sure->SetText("آیا از تغییر نام کاربری خود به " + Cleaned(in_CU_new) +
                          " و پرداخت 2000 سکه اطمینان دارید؟");
        Page(anm_changeuser, 0);
        return;
    }
    CloseForm(anm_changeuser, formsMainButtons);
    Clear(in_CU_new);
}

// Runs twice for one change: state 1 checks the name and moves on to the question, and any other
// state sends it.
void CMenuUIHandle::ChangeUsername(int32_t state) {
    // Copied before anything else, because OnWannaChangeUsername(0) below clears the field and the
    // request still needs the name.
    const std::string name = Cleaned(in_CU_new);
    if (state == 1) {
        const auto refusal = FirstRefusal({
            {name.size() >= kMinNewUserName, "نام کاربری باید حداقل 5 کاراکتر باشد."},
            {name.size() <= kMaxNewUserName, "نام کاربری باید حداکثر 20 کاراکتر باشد."},
            {Validate(name, "USERNAME"), "نام کاربری تنها می تواند شامل حروف انگلیسی و اعداد باشد."},
            {SharedCaptchaRight(cpcha, in_CUCaptcha), kWrongCaptcha},
        });
        if (refusal) {
            SetBoard00(std::string(*refusal));
            ReadyCaptcha("changeUsername");
            return;
        }
        OnWannaChangeUsername(2);
        return;
    }
    Clear(in_CUCaptcha);
    ReadyCaptcha("changeUsername");
    OnWannaChangeUsername(0);
    waitingNoTimeOut = true;
    Waiting(true);
    if (auto* l = Link())
        l->ChangeUsername(name);
}

// Recovery is a page of the start forms, so leaving it means going back to page 0 and the "login"
// phase, without touching the main buttons.
void CMenuUIHandle::OnWannaResetPass(int32_t step) {
    if (step == 1) {
        ReadyCaptcha("repass");
        Page(anm_Start, 2);
        menuPhase = "repass";
        return;
    }
    Page(anm_Start, 0);
    menuPhase = "login";
}

void CMenuUIHandle::ResetPassword() {
    const std::string email = Cleaned(in_rePassEmail);
    const auto refusal = FirstRefusal({
        {Validate(email, "EMAIL"), kNoEmail},
        {SharedCaptchaRight(cpcha, in_rePassCap), kWrongCaptcha},
    });
    ReadyCaptcha("repass");
    if (refusal) {
        SetBoard00(std::string(*refusal));
        return;
    }
    if (auto* l = Link())
        l->ResetPassword(email);
    // Cleared after sending; the request uses the copy taken at the top.
    Clear(in_rePassEmail);
    Waiting(true);
}

} // namespace morvik::menu
