#pragma once
// The account screens' layout files (resources/screens/menu/): the start screen, the classic start
// screen's forms, the guest's completion, the e-mail, phone, password and user-name forms and the
// phone-binding panel. Each Bind function binds one file's widgets (adding the captchas and loading
// buttons its nodes stand for) into the controller given and wires its buttons to it; without a
// controller it only checks the file.

#include "engine/GameObject.h"
#include "engine/ui/LayoutBinder.h"
#include "ui/UIAnimationManager.h"

#include <string_view>

namespace morvik::menu {

class CMenuUIHandle;
class StartMenuHandler;
class CAddPhoneNumberPanel;

inline constexpr std::string_view kStartScreen = "menu/start";
inline constexpr std::string_view kClassicScreen = "menu/classic";
inline constexpr std::string_view kFinishRegisterScreen = "menu/freg";
inline constexpr std::string_view kSetEmailScreen = "menu/email";
inline constexpr std::string_view kSetPhoneScreen = "menu/phone";
inline constexpr std::string_view kChangePasswordScreen = "menu/password";
inline constexpr std::string_view kChangeUsernameScreen = "menu/username";
inline constexpr std::string_view kAddPhoneScreen = "menu/addphone";
inline constexpr std::string_view kAccountEntriesScreen = "menu/accountentries";

void BindStartScreen(engine::ui::LayoutBinder& binder, StartMenuHandler* start);
void BindClassicScreen(engine::ui::LayoutBinder& binder, CMenuUIHandle* menu);
void BindFinishRegisterScreen(engine::ui::LayoutBinder& binder, CMenuUIHandle* menu);
void BindSetEmailScreen(engine::ui::LayoutBinder& binder, CMenuUIHandle* menu);
void BindSetPhoneScreen(engine::ui::LayoutBinder& binder, CMenuUIHandle* menu);
void BindChangePasswordScreen(engine::ui::LayoutBinder& binder, CMenuUIHandle* menu);
void BindChangeUsernameScreen(engine::ui::LayoutBinder& binder, CMenuUIHandle* menu);
void BindAddPhoneScreen(engine::ui::LayoutBinder& binder, CAddPhoneNumberPanel* panel);
// The entries live beside the forms until a settings screen holds them.
void BindAccountEntries(engine::ui::LayoutBinder& binder, CMenuUIHandle* menu);

// Loads every account screen under `parent`, from child `siblingIndex` on, and binds them to the
// controllers; the forms reopen `mainButtons` when they close.
void LoadAccountScreens(engine::GameObject& parent, size_t siblingIndex, CMenuUIHandle& menu,
                        StartMenuHandler& start, CAddPhoneNumberPanel& panel,
                        morvik::ui::UIAnimationManager* mainButtons);

} // namespace morvik::menu
