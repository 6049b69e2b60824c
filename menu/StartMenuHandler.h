#pragma once
// StartMenuHandler: the start screen shown on the first start: registration by phone number with a
// text-message code, login by user name or phone number, password recovery by phone or e-mail. Four
// sections (A to D), each a screen whose pages are its manager's extras; the page shown is named by its
// section letter and page number ("B_1").

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/Captcha.h"
#include "ui/LoadableButton.h"
#include "ui/UIAnimationManager.h"

#include <string>
#include <string_view>

namespace morvik::menu {

// The start screen's widgets (resources/screens/menu/start.json), set by the scene.
struct StartScreenWidgets {
    template <typename T>
    using H = engine::Handle<T>;
    using Field = H<engine::ui::InputField>;
    using Loadable = H<morvik::ui::LoadableButton>;

    H<morvik::ui::UIAnimationManager> A_Anim, B_Anim, C_Anim, D_Anim, main_;
    Field A1_NumberInput, B1_token, B1_moaref, B2_username, B2_password, B2_password2, B2_email,
        C1_userOrPhone, C1_password, C2_phoneOrEmail, C3_token, C3_password, C3_password2;
    H<Captcha> B2_captcha, C1_captcha, C3_captcha;
    Loadable A1_code, B1_Register, C1_submit, C2_submit, C3_submit;
    H<engine::ui::Text> B1_title;
};

class StartMenuHandler final : public engine::Component, public StartScreenWidgets {
public:
    static inline StartMenuHandler* instance = nullptr;

    // While set, the menu link ignores the login's answers: the phone registration logs in by itself.
    bool registrationInProgress = false;
    // The user-name completion was sent from this screen.
    bool isStartFinishRegister = false;
    // The section shown now ("A".."D"), and its page.
    std::string section;
    int page = -1;
    // From "codeSentRegister".
    std::string number, userID;
    // The phone number (normalised) or e-mail address of the recovery.
    std::string c3Number;

    static std::string ValidatePhoneNumber(std::string_view text);
    static bool Validate(std::string_view text, std::string_view mode);
    static bool isEmail(std::string_view text);

    // "A_1": the section's page; a page the section does not have only changes the section. Leaving a
    // section closes it (its page 0).
    void Navigate(std::string_view page);

    void A1GetCode();
    void B1CodeSentRegister(std::string number, std::string userID);
    void B1Register();
    void B2Registered(std::string userID, std::string password, std::string username);
    void B2FinishRegisteration();
    void B2NotNow();
    void B2RegisterationFinished(std::string username, std::string password);
    void C1Login();
    void C2ForgetSubmit();
    void C3ChangePassword();
    void C3PassResetCompelete(std::string pass, std::string userID, std::string username);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The notice, and a new code on the form's captcha.
    void Refuse(std::string_view notice, const H<Captcha>& captcha);
    // Shows the button spinning until the answer (or HideWaiting) ends the wait.
    void Spin(const Loadable& button);
    // Closes the menu link and loads the menu scene again, whose start logs in from the saved login.
    void ReloadMenu();
};

} // namespace morvik::menu
