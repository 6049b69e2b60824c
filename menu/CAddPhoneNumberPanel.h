#pragma once
// CAddPhoneNumberPanel: the phone-binding reward panel: the player's phone number, then the code the
// server sent to it, guarded by the panel's captcha.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "menu/Captcha.h"
#include "ui/UIAnimationManager.h"

#include <string>

namespace morvik::menu {

// The panel's widgets (resources/screens/menu/addphone.json), set by the scene.
struct AddPhoneWidgets {
    engine::Handle<engine::ui::InputField> phoneNumber, token;
    engine::Handle<Captcha> captcha;
    engine::Handle<morvik::ui::UIAnimationManager> animator;
    // The settings' and the menu's entries to the panel, shown while no phone is bound.
    engine::Handle<engine::GameObject> settingButton, rewardButton;
};

class CAddPhoneNumberPanel final : public engine::Component, public AddPhoneWidgets {
public:
    static inline CAddPhoneNumberPanel* instance = nullptr;

    // The number sent, normalised.
    std::string number;

    // In place of the main buttons, which come back when it closes.
    void Open();
    void Close();
    void SendPhoneNumber();
    void SendToken();
    void OnTokenSent();
    void OnPhoneNumberAdded();
    // The server has no phone for this account: the entries show.
    void ShowEntries(bool shown);
    void Back() {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
