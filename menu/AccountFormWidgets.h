#pragma once
// The menu controller's account forms' widgets (resources/screens/menu/classic.json, freg.json,
// accountentries.json, email.json, phone.json, password.json, username.json), set by the scene; each may be
// missing.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/Captcha.h"
#include "menu/CaptchaDigits.h"
#include "ui/UIAnimationManager.h"

namespace morvik::menu {

struct AccountFormWidgets {
    template <typename T>
    using H = engine::Handle<T>;
    using Field = H<engine::ui::InputField>;
    using Screen = H<morvik::ui::UIAnimationManager>;

    // The classic start screen: login (page 0), registration (page 1), password recovery (page 2).
    H<engine::GameObject> startScreen;
    Screen anm_Start;
    Field in_LogUser, in_LogPass, in_LogCaptcha;
    Field in_RegUser, in_RegPass, in_RegCPass, in_RegEmail, in_RegInv, in_RegCaptcha;
    Field in_rePassEmail, in_rePassCap;
    // The guest's completion of the account, and the main screen's entry to it.
    Screen an_freg;
    H<engine::GameObject> guestEntry;
    Field inp_FRuser, inp_FRpass, inp_FRcopass, inp_FRemail, inp_FRcaptcha;
    // The settings-side forms.
    Screen an_setEmail, an_setPhone, an_changePassword, anm_changeuser;
    Field inp_setEmail, in_setEmailCaptcha;
    Field inp_setPhone, inp_setPhoneToken;
    H<Captcha> phoneSetCaptcha;
    Field in_CP_old, in_CP_new, in_CP_new2, in_CPCaptcha;
    Field in_CU_new, in_CUCaptcha;
    H<engine::ui::Text> txt_CU_sure;
    // The four digit images of each classic form's captcha.
    CaptchaDigits img_LogCaptcha, img_RegCaptcha, img_FRCaptcha, img_setEmailCaptcha, img_CPCaptcha,
        img_CUCaptcha, img_rePassCaptcha;
    // The settings-side forms' entries (resources/screens/menu/accountentries.json).
    H<engine::GameObject> accountEntries, setEmailEntry, changeUsernameEntry, changePasswordEntry;
    // Opened again when a form closes.
    Screen formsMainButtons;
};

} // namespace morvik::menu
