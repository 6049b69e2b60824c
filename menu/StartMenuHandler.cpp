#include "menu/StartMenuHandler.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "menu/AccountChecks.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FormChecks.h"
#include "menu/FormFields.h"
#include "menu/MenuSingleton.h"
#include "menu/SavedLogin.h"
#include "net/CMenuSvLink.h"
#include "net/SceneIndex.h"

#include <array>
#include <charconv>

namespace morvik::menu {

namespace {

struct Section {
    std::string_view letter;
    engine::Handle<morvik::ui::UIAnimationManager> StartScreenWidgets::*manager;
    int pages;
};

constexpr std::array kSections = {
    Section{"A", &StartScreenWidgets::A_Anim, 3},
    Section{"B", &StartScreenWidgets::B_Anim, 4},
    Section{"C", &StartScreenWidgets::C_Anim, 4},
    Section{"D", &StartScreenWidgets::D_Anim, 2},
};

const Section* SectionOf(std::string_view letter) {
    for (const Section& s : kSections)
        if (s.letter == letter)
            return &s;
    return nullptr;
}

CMenuUIHandle* Shell() {
    return CMenuUIHandle::MenuUIHandle;
}

net::CMenuSvLink* Link() {
    return net::CMenuSvLink::MenuSvLink;
}

void Notice(std::string_view text) {
    if (auto* shell = Shell())
        shell->SetBoard00(std::string(text));
}

void NewCode(const engine::Handle<Captcha>& captcha) {
    if (auto* c = captcha.Get())
        c->NewCaptcha();
}

bool CaptchaRight(const engine::Handle<Captcha>& captcha) {
    const auto* c = captcha.Get();
    return c && c->IsRight();
}

} // namespace

void StartMenuHandler::Awake() {
    ClaimSingleton(this, instance, "StartMenuHandler");
}

void StartMenuHandler::OnDestroy() {
    ReleaseSingleton(this, instance);
}

std::string StartMenuHandler::ValidatePhoneNumber(std::string_view text) {
    return menu::ValidatePhoneNumber(text);
}

bool StartMenuHandler::Validate(std::string_view text, std::string_view mode) {
    return menu::Validate(text, mode);
}

bool StartMenuHandler::isEmail(std::string_view text) {
    return menu::isEmail(text);
}

void StartMenuHandler::Navigate(std::string_view target) {
    const size_t bar = target.find('_');
    const Section* next = SectionOf(target.substr(0, bar));
    if (!next) {
        engine::Log::Warning("StartMenuHandler: no section for the page \"" + std::string(target) + "\"");
        return;
    }
    int number = -1;
    if (bar != std::string_view::npos) {
        const auto digits = target.substr(bar + 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    if (const Section* previous = SectionOf(section); previous && previous != next)
        if (auto* manager = (this->*previous->manager).Get())
            manager->Extra(0);
    if (auto* shell = Shell(); shell && !shell->isLoggedIn)
        shell->SetStartShown(true);
    section = std::string(next->letter);
    if (number < 0 || number >= next->pages)
        return;
    page = number;
    if (auto* manager = (this->*next->manager).Get())
        manager->Extra(number);
    if (next->letter == "A" && number == 1) {
        if (auto* m = main_.Get())
            m->Open();
        // The welcome page asks for the policy it links to; the answer also tells the link that the
        // server is there, which nothing else would before an account exists.
        if (auto* link = Link())
            link->GetPrivacyPolicy();
    }
}

void StartMenuHandler::Refuse(std::string_view notice, const H<Captcha>& captcha) {
    Notice(notice);
    NewCode(captcha);
}

void StartMenuHandler::Spin(const Loadable& button) {
    if (auto* shell = Shell()) {
        shell->currentLoadableButton = button;
        shell->Waiting(true);
    }
}

void StartMenuHandler::ReloadMenu() {
    SavedLogin::Save();
    if (auto* link = Link())
        link->disconnect();
    engine::SceneManager::LoadScene(static_cast<int>(net::SceneIndex::Menu));
}

void StartMenuHandler::A1GetCode() {
    const std::string normalised = ValidatePhoneNumber(Cleaned(A1_NumberInput));
    if (normalised == kWrongNumber) {
        Notice("شماره تلفن به درستی وارد نشده.");
        return;
    }
    Spin(A1_code);
    if (auto* link = Link())
        link->registerPhoneNumber(normalised);
}

void StartMenuHandler::B1CodeSentRegister(std::string sentNumber, std::string sentUserID) {
    Navigate("B_1");
    number = std::move(sentNumber);
    userID = std::move(sentUserID);
    if (auto* title = B1_title.Get())
        title->SetText("یک کد به شماره " + number + " ارسال شد!");
}

void StartMenuHandler::B1Register() {
    Spin(B1_Register);
    if (auto* link = Link())
        link->registerWithPhoneNumber2(number, Cleaned(B1_token), userID, Cleaned(B1_moaref));
}

void StartMenuHandler::B2Registered(std::string newUserID, std::string password, std::string username) {
    registrationInProgress = true;
    SavedLogin::SetId(newUserID);
    SavedLogin::SetPassword(password);
    SavedLogin::SetUserName(username);
    SavedLogin::Save();
    int32_t id = 0;
    std::from_chars(newUserID.data(), newUserID.data() + newUserID.size(), id);
    if (auto* link = Link())
        link->LoginWithID(id, password);
    Navigate("B_2");
}

void StartMenuHandler::B2FinishRegisteration() {
    RegistrationInput in{Lower(Cleaned(B2_username)),
                         Cleaned(B2_password),
                         Cleaned(B2_password2),
                         Lower(Cleaned(B2_email)),
                         {},
                         CaptchaRight(B2_captcha)};
    if (const auto refusal = CheckRegistration(in, {})) {
        Refuse(*refusal, B2_captcha);
        return;
    }
    Clear(B2_password);
    Clear(B2_password2);
    Clear(B2_username);
    NewCode(B2_captcha);
    Spin(A1_code);
    isStartFinishRegister = true;
    if (auto* link = Link())
        link->FinishRegister(in.user, in.pass, in.email);
}

void StartMenuHandler::B2NotNow() {
    ReloadMenu();
}

void StartMenuHandler::B2RegisterationFinished(std::string username, std::string password) {
    SavedLogin::SetUserName(username);
    SavedLogin::SetPassword(password);
    ReloadMenu();
}

void StartMenuHandler::C1Login() {
    const std::string password = Cleaned(C1_password);
    const std::string userOrPhone = Lower(Cleaned(C1_userOrPhone));
    if (userOrPhone.empty() || password.empty()) {
        Refuse("لطفا همه بخش ها را پر کنید.", C1_captcha);
        return;
    }
    if (!CaptchaRight(C1_captcha)) {
        Refuse("کد امنیتی اشتباه است.", C1_captcha);
        return;
    }
    SavedLogin::SetPassword(password);
    Clear(C1_password);
    NewCode(C1_captcha);
    Spin(C1_submit);
    if (auto* link = Link())
        link->SmartLogin(userOrPhone, password);
}

void StartMenuHandler::C2ForgetSubmit() {
    const std::string text = Cleaned(C2_phoneOrEmail);
    const std::string phone = ValidatePhoneNumber(text);
    auto* link = Link();
    if (phone != kWrongNumber) {
        c3Number = phone;
        if (link)
            link->forgetPasswordWithPhoneNumber(phone);
    } else if (isEmail(text)) {
        c3Number = text;
        if (link)
            link->ResetPassword(text);
    } else {
        Notice("شماره تلفن یا ایمیل به درستی وارد نشده.");
        return;
    }
    Spin(C2_submit);
}

void StartMenuHandler::C3ChangePassword() {
    const std::string password = Cleaned(C3_password);
    const std::string repeat = Cleaned(C3_password2);
    const auto refusal = FirstRefusal({
        {Validate(password, "PASSWORD"), "تنها حروف انگلیسی و اعداد و علائم برای رمزعبور مجاز هستند."},
        {password == repeat, "رمز عبور با تکرارش برابر نیست."},
        {password.size() >= kMinPassword, "رمز عبور باید حداقل 8 حرف باشد."},
        {CaptchaRight(C3_captcha), "کد امنیتی به طور صحیح وارد نشده."},
    });
    if (refusal) {
        Refuse(*refusal, C3_captcha);
        return;
    }
    if (auto* link = Link())
        link->changePasswordWithPhoneNumberAndToken(c3Number, Cleaned(C3_token), password);
    NewCode(C3_captcha);
    Spin(C3_submit);
}

void StartMenuHandler::C3PassResetCompelete(std::string pass, std::string newUserID, std::string username) {
    SavedLogin::SetPassword(pass);
    SavedLogin::SetUserName(username);
    SavedLogin::SetId(newUserID);
    ReloadMenu();
}

} // namespace morvik::menu
