#include "menu/AccountScreens.h"

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLoad.h"
#include "menu/CAddPhoneNumberPanel.h"
#include "menu/CMenuUIHandle.h"
#include "menu/StartMenuHandler.h"
#include "ui/LoadableButton.h"
#include "ui/ScreenAnimations.h"

#include <functional>
#include <string>

namespace morvik::menu {

using engine::Handle;
using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::LayoutBinder;
using morvik::ui::UIAnimationManager;

namespace {

std::string Path(std::string_view a, std::string_view b) {
    return std::string(a) + "/" + std::string(b);
}

// Binds the buttons of one file to its controller: a click runs the action given.
class Wiring {
public:
    Wiring(LayoutBinder& binder, engine::Component* owner) : m_binder(binder), m_owner(owner) {}

    void Click(const std::string& path, std::function<void()> action) {
        auto* button = m_binder.Bind<Button>(path);
        if (button && m_owner)
            button->onClick.AddListener(*m_owner, std::move(action));
    }

private:
    LayoutBinder& m_binder;
    engine::Component* m_owner;
};

// The button at `path` as a loading button: its label "txt" gives way to its spinner.
Handle<morvik::ui::LoadableButton> Loadable(LayoutBinder& binder, const std::string& path) {
    auto* object = binder.Bind<engine::GameObject>(path);
    auto* butt = binder.Bind<Button>(path);
    auto* label = binder.Bind<engine::ui::Text>(Path(path, "txt"));
    auto* spinner = binder.Bind<engine::ui::CanvasGroup>(Path(path, "spinner"));
    if (!object)
        return {};
    auto* loadable = object->GetComponent<morvik::ui::LoadableButton>();
    if (!loadable)
        loadable = &object->AddComponent<morvik::ui::LoadableButton>();
    loadable->butt = Handle<Button>(butt);
    loadable->text = Handle<engine::ui::Text>(label);
    loadable->rect = Handle<engine::ui::RectTransform>(object->GetComponent<engine::ui::RectTransform>());
    loadable->loading = Handle<engine::ui::CanvasGroup>(spinner);
    return Handle<morvik::ui::LoadableButton>(loadable);
}

CaptchaDigits Digits(LayoutBinder& binder, const std::string& path) {
    CaptchaDigits digits;
    digits.tree = Handle<engine::ui::LayoutTree>(binder.tree());
    for (size_t i = 0; i < digits.images.size(); ++i)
        binder.Bind(digits.images[i], Path(path, "d" + std::to_string(i)));
    return digits;
}

// The captcha node at `path` (four digit images and its answer field "in") as a Captcha component.
Handle<Captcha> CaptchaAt(LayoutBinder& binder, const std::string& path) {
    auto* object = binder.Bind<engine::GameObject>(path);
    CaptchaDigits digits = Digits(binder, path);
    auto* input = binder.Bind<InputField>(Path(path, "in"));
    if (!object)
        return {};
    auto* captcha = object->GetComponent<Captcha>();
    if (!captcha)
        captcha = &object->AddComponent<Captcha>();
    captcha->digits = std::move(digits);
    captcha->input = Handle<InputField>(input);
    return Handle<Captcha>(captcha);
}

// A classic form's captcha: its digit images and its answer field.
void SharedCaptchaAt(LayoutBinder& binder, const std::string& path, CaptchaDigits& digits,
                     Handle<InputField>& input) {
    digits = Digits(binder, path);
    binder.Bind(input, Path(path, "in"));
}

} // namespace

void BindStartScreen(LayoutBinder& binder, StartMenuHandler* start) {
    morvik::ui::AttachScreenAnimations(binder);
    StartScreenWidgets local;
    StartScreenWidgets& w = start ? *start : local;
    binder.Bind(w.A_Anim, "A_Anim");
    binder.Bind(w.B_Anim, "B_Anim");
    binder.Bind(w.C_Anim, "C_Anim");
    binder.Bind(w.D_Anim, "D_Anim");
    binder.Bind(w.main_, "main_");
    const std::string a = "A_Anim/main/cv_2/bg/";
    const std::string b1 = "B_Anim/main/cv_1/bg/";
    const std::string b2 = "B_Anim/main/cv_2/bg/";
    const std::string c1 = "C_Anim/main/cv_1/bg/";
    const std::string c2 = "C_Anim/main/cv_2/bg/";
    const std::string c3 = "C_Anim/main/cv_3/bg/";
    binder.Bind(w.A1_NumberInput, a + "A1_NumberInput");
    w.A1_code = Loadable(binder, a + "A1_code");
    binder.Bind(w.B1_title, b1 + "B1_title");
    binder.Bind(w.B1_token, b1 + "B1_token");
    binder.Bind(w.B1_moaref, b1 + "B1_moaref");
    w.B1_Register = Loadable(binder, b1 + "B1_Register");
    binder.Bind(w.B2_username, b2 + "B2_username");
    binder.Bind(w.B2_password, b2 + "B2_password");
    binder.Bind(w.B2_password2, b2 + "B2_password2");
    binder.Bind(w.B2_email, b2 + "B2_email");
    w.B2_captcha = CaptchaAt(binder, b2 + "B2_captcha");
    binder.Bind(w.C1_userOrPhone, c1 + "C1_userOrPhone");
    binder.Bind(w.C1_password, c1 + "C1_password");
    w.C1_captcha = CaptchaAt(binder, c1 + "C1_captcha");
    w.C1_submit = Loadable(binder, c1 + "C1_submit");
    binder.Bind(w.C2_phoneOrEmail, c2 + "C2_phoneOrEmail");
    w.C2_submit = Loadable(binder, c2 + "C2_submit");
    binder.Bind(w.C3_token, c3 + "C3_token");
    binder.Bind(w.C3_password, c3 + "C3_password");
    binder.Bind(w.C3_password2, c3 + "C3_password2");
    w.C3_captcha = CaptchaAt(binder, c3 + "C3_captcha");
    w.C3_submit = Loadable(binder, c3 + "C3_submit");

    Wiring on(binder, start);
    auto go = [start](std::string_view page) { return [start, page] { start->Navigate(page); }; };
    on.Click(a + "A1_code", [start] { start->A1GetCode(); });
    on.Click(a + "b_login", go("C_1"));
    on.Click(a + "b_register", [] {
        if (auto* menu = CMenuUIHandle::MenuUIHandle)
            menu->OpenStartForm("register");
    });
    on.Click(a + "b_guest", [] {
        if (auto* menu = CMenuUIHandle::MenuUIHandle)
            menu->RegisterAsGuest();
    });
    on.Click(b1 + "B1_Register", [start] { start->B1Register(); });
    on.Click(b1 + "b_back", go("A_2"));
    on.Click(b2 + "b_finish", [start] { start->B2FinishRegisteration(); });
    on.Click(b2 + "b_notNow", [start] { start->B2NotNow(); });
    on.Click(c1 + "C1_submit", [start] { start->C1Login(); });
    on.Click(c1 + "b_forgot", go("C_2"));
    on.Click(c1 + "b_back", go("A_2"));
    on.Click(c2 + "C2_submit", [start] { start->C2ForgetSubmit(); });
    on.Click(c2 + "b_back", go("C_1"));
    on.Click(c3 + "C3_submit", [start] { start->C3ChangePassword(); });
    on.Click(c3 + "b_back", go("C_1"));
    on.Click("main_/main/b_help", go("D_1"));
    on.Click("D_Anim/main/bg/b_back", go("A_2"));
}

void BindClassicScreen(LayoutBinder& binder, CMenuUIHandle* menu) {
    morvik::ui::AttachScreenAnimations(binder);
    AccountFormWidgets local;
    AccountFormWidgets& w = menu ? *menu : local;
    w.anm_Start = Handle<UIAnimationManager>(binder.root().GetComponent<UIAnimationManager>());
    const std::string login = "p_login/main/bg/";
    const std::string reg = "p_register/main/bg/";
    const std::string repass = "p_repass/main/bg/";
    binder.Bind(w.in_LogUser, login + "in_LogUser");
    binder.Bind(w.in_LogPass, login + "in_LogPass");
    SharedCaptchaAt(binder, login + "cap_login", w.img_LogCaptcha, w.in_LogCaptcha);
    binder.Bind(w.in_RegUser, reg + "in_RegUser");
    binder.Bind(w.in_RegPass, reg + "in_RegPass");
    binder.Bind(w.in_RegCPass, reg + "in_RegCPass");
    binder.Bind(w.in_RegEmail, reg + "in_RegEmail");
    binder.Bind(w.in_RegInv, reg + "in_RegInv");
    SharedCaptchaAt(binder, reg + "cap_register", w.img_RegCaptcha, w.in_RegCaptcha);
    binder.Bind(w.in_rePassEmail, repass + "in_rePassEmail");
    SharedCaptchaAt(binder, repass + "cap_repass", w.img_rePassCaptcha, w.in_rePassCap);

    Wiring on(binder, menu);
    on.Click(login + "b_login", [menu] { menu->Login(); });
    on.Click(login + "b_toRegister", [menu] { menu->OpenStartForm("register"); });
    on.Click(login + "b_forgot", [menu] { menu->OnWannaResetPass(1); });
    on.Click(login + "b_back", [menu] {
        if (auto* start = menu->anm_Start.Get())
            start->Close();
        if (auto* start = StartMenuHandler::instance)
            start->Navigate("A_2");
    });
    on.Click(reg + "b_register", [menu] { menu->Register(); });
    on.Click(reg + "b_back", [menu] { menu->OpenStartForm("login"); });
    on.Click(repass + "b_send", [menu] { menu->ResetPassword(); });
    on.Click(repass + "b_back", [menu] { menu->OnWannaResetPass(0); });
}

void BindFinishRegisterScreen(LayoutBinder& binder, CMenuUIHandle* menu) {
    morvik::ui::AttachScreenAnimations(binder);
    AccountFormWidgets local;
    AccountFormWidgets& w = menu ? *menu : local;
    binder.Bind(w.an_freg, "an_freg");
    binder.Bind(w.guestEntry, "guestEntry");
    const std::string f = "an_freg/main/bg/";
    binder.Bind(w.inp_FRuser, f + "inp_FRuser");
    binder.Bind(w.inp_FRpass, f + "inp_FRpass");
    binder.Bind(w.inp_FRcopass, f + "inp_FRcopass");
    binder.Bind(w.inp_FRemail, f + "inp_FRemail");
    SharedCaptchaAt(binder, f + "cap_guest", w.img_FRCaptcha, w.inp_FRcaptcha);
    Wiring on(binder, menu);
    on.Click("guestEntry", [menu] { menu->OpenFinishRegister(1); });
    on.Click(f + "b_submit", [menu] { menu->FinishRegister(); });
    on.Click(f + "b_back", [menu] { menu->OpenFinishRegister(0); });
}

void BindSetEmailScreen(LayoutBinder& binder, CMenuUIHandle* menu) {
    morvik::ui::AttachScreenAnimations(binder);
    AccountFormWidgets local;
    AccountFormWidgets& w = menu ? *menu : local;
    binder.Bind(w.an_setEmail, "an_setEmail");
    const std::string f = "an_setEmail/main/bg/";
    binder.Bind(w.inp_setEmail, f + "inp_setEmail");
    SharedCaptchaAt(binder, f + "cap_email", w.img_setEmailCaptcha, w.in_setEmailCaptcha);
    Wiring on(binder, menu);
    on.Click(f + "b_submit", [menu] { menu->SetEmail(); });
    on.Click(f + "b_back", [menu] { menu->OnWannaSetEmail(0); });
}

void BindSetPhoneScreen(LayoutBinder& binder, CMenuUIHandle* menu) {
    morvik::ui::AttachScreenAnimations(binder);
    AccountFormWidgets local;
    AccountFormWidgets& w = menu ? *menu : local;
    binder.Bind(w.an_setPhone, "an_setPhone");
    const std::string c1 = "an_setPhone/main/bg/c1/card/";
    const std::string c2 = "an_setPhone/main/bg/c2/card/";
    binder.Bind(w.inp_setPhone, c1 + "inp_setPhone");
    binder.Bind(w.inp_setPhoneToken, c2 + "inp_setPhoneToken");
    w.phoneSetCaptcha = CaptchaAt(binder, c2 + "phoneSetCaptcha");
    Wiring on(binder, menu);
    on.Click(c1 + "b_sendNumber", [menu] { menu->SetPhone(); });
    on.Click(c1 + "b_back", [menu] { menu->OnWannaSetPhone(0); });
    on.Click(c2 + "b_sendToken", [menu] { menu->SetPhone2(); });
    on.Click(c2 + "b_back", [menu] { menu->OnWannaSetPhone(0); });
}

void BindChangePasswordScreen(LayoutBinder& binder, CMenuUIHandle* menu) {
    morvik::ui::AttachScreenAnimations(binder);
    AccountFormWidgets local;
    AccountFormWidgets& w = menu ? *menu : local;
    binder.Bind(w.an_changePassword, "an_changePassword");
    const std::string f = "an_changePassword/main/bg/";
    binder.Bind(w.in_CP_old, f + "in_CP_old");
    binder.Bind(w.in_CP_new, f + "in_CP_new");
    binder.Bind(w.in_CP_new2, f + "in_CP_new2");
    SharedCaptchaAt(binder, f + "cap_pass", w.img_CPCaptcha, w.in_CPCaptcha);
    Wiring on(binder, menu);
    on.Click(f + "b_submit", [menu] { menu->ChangePassword(); });
    on.Click(f + "b_back", [menu] { menu->OnWannaChangePassword(0); });
}

void BindChangeUsernameScreen(LayoutBinder& binder, CMenuUIHandle* menu) {
    morvik::ui::AttachScreenAnimations(binder);
    AccountFormWidgets local;
    AccountFormWidgets& w = menu ? *menu : local;
    binder.Bind(w.anm_changeuser, "anm_changeuser");
    const std::string f = "anm_changeuser/main/bg/";
    const std::string sure = "anm_changeuser/main/bg2/sure/";
    binder.Bind(w.in_CU_new, f + "in_CU_new");
    SharedCaptchaAt(binder, f + "cap_changeUsername", w.img_CUCaptcha, w.in_CUCaptcha);
    binder.Bind(w.txt_CU_sure, sure + "txt_CU_sure");
    Wiring on(binder, menu);
    on.Click(f + "b_submit", [menu] { menu->ChangeUsername(1); });
    on.Click(f + "b_back", [menu] { menu->OnWannaChangeUsername(0); });
    on.Click(sure + "b_yes", [menu] { menu->ChangeUsername(3); });
    on.Click(sure + "b_no", [menu] { menu->OnWannaChangeUsername(0); });
}

void BindAddPhoneScreen(LayoutBinder& binder, CAddPhoneNumberPanel* panel) {
    morvik::ui::AttachScreenAnimations(binder);
    AddPhoneWidgets local;
    AddPhoneWidgets& w = panel ? *panel : local;
    binder.Bind(w.animator, "animator");
    binder.Bind(w.rewardButton, "rewardButton");
    const std::string c1 = "animator/main/bg/c1/card/";
    const std::string c2 = "animator/main/bg/c2/card/";
    binder.Bind(w.phoneNumber, c1 + "phoneNumber");
    binder.Bind(w.token, c2 + "token");
    w.captcha = CaptchaAt(binder, c2 + "captcha");
    Wiring on(binder, panel);
    on.Click("rewardButton", [panel] { panel->Open(); });
    on.Click(c1 + "b_sendNumber", [panel] { panel->SendPhoneNumber(); });
    on.Click(c1 + "b_back", [panel] { panel->Close(); });
    on.Click(c2 + "b_sendToken", [panel] { panel->SendToken(); });
    on.Click(c2 + "b_back", [panel] { panel->Close(); });
}

void BindAccountEntries(LayoutBinder& binder, CMenuUIHandle* menu) {
    AccountFormWidgets local;
    AccountFormWidgets& w = menu ? *menu : local;
    w.accountEntries = Handle<engine::GameObject>(&binder.root());
    binder.Bind(w.setEmailEntry, "obj_setEmail");
    binder.Bind(w.changeUsernameEntry, "obj_changeUsername");
    binder.Bind(w.changePasswordEntry, "obj_changePassword");
    auto* phone = binder.Bind<engine::GameObject>("settingButton");
    Wiring on(binder, menu);
    on.Click("obj_setEmail", [menu] { menu->OnWannaSetEmail(1); });
    on.Click("obj_changeUsername", [menu] { menu->OnWannaChangeUsername(1); });
    on.Click("obj_changePassword", [menu] { menu->OnWannaChangePassword(1); });
    on.Click("settingButton", [menu] { menu->OnWannaSetPhone(1); });
    if (!menu)
        return;
    // The phone entry is the binding panel's: it hides once a phone is bound.
    if (auto* panel = CAddPhoneNumberPanel::instance)
        panel->settingButton = Handle<engine::GameObject>(phone);
    menu->ShowAccountEntries();
}

namespace {

// Builds the file as the last child of `parent` and binds it; the root, or null when the file is bad.
template <typename Controller>
engine::GameObject* LoadOne(std::string_view screen, engine::GameObject& parent, Controller& controller,
                            void (*bind)(LayoutBinder&, Controller*)) {
    auto loaded = engine::ui::LoadScreen<bool>(screen, parent, [&](LayoutBinder& binder) {
        bind(binder, &controller);
        return true;
    });
    return loaded.tree ? &loaded.tree->gameObject() : nullptr;
}

} // namespace

void LoadAccountScreens(engine::GameObject& parent, size_t siblingIndex, CMenuUIHandle& menu,
                        StartMenuHandler& start, CAddPhoneNumberPanel& panel,
                        UIAnimationManager* mainButtons) {
    size_t index = siblingIndex;
    auto place = [&](engine::GameObject* root) {
        if (root)
            root->SetSiblingIndex(index++);
    };
    place(LoadOne(kFinishRegisterScreen, parent, menu, BindFinishRegisterScreen));
    place(LoadOne(kSetEmailScreen, parent, menu, BindSetEmailScreen));
    place(LoadOne(kSetPhoneScreen, parent, menu, BindSetPhoneScreen));
    place(LoadOne(kChangePasswordScreen, parent, menu, BindChangePasswordScreen));
    place(LoadOne(kChangeUsernameScreen, parent, menu, BindChangeUsernameScreen));
    place(LoadOne(kAddPhoneScreen, parent, panel, BindAddPhoneScreen));
    place(LoadOne(kAccountEntriesScreen, parent, menu, BindAccountEntries));
    // Last: on the first start it covers the menu until an account is made. The classic forms are
    // part of it, so hiding the start screen hides them too.
    engine::GameObject* startRoot = LoadOne(kStartScreen, parent, start, BindStartScreen);
    place(startRoot);
    LoadOne(kClassicScreen, startRoot ? *startRoot : parent, menu, BindClassicScreen);
    menu.startScreen = Handle<engine::GameObject>(startRoot);
    menu.formsMainButtons = Handle<UIAnimationManager>(mainButtons);
}

} // namespace morvik::menu
