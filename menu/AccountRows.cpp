// The rows of the menu link's table for link, login and account: one handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"
#include "menu/SavedLogin.h"

namespace morvik::menu::rows::account {

namespace {

// The answer ends the wait of the request that asked for it.
void EndWaiting() {
    Menu().Waiting(false);
}

} // namespace

void OnLogination(CMenuSvLink&, const MessageLine& line) {
    const auto& result = line.Item(1);
    if (result == "1") {
        if (Registering())
            return;
        EndWaiting();
        auto& menu = Menu();
        const bool firstLogin = engine::Prefs::GetString("username").empty();
        const std::string* name = firstLogin ? &line.Item(2) : nullptr;
        menu.isLoggedIn = true;
        // The keep-alive is the link's own, started before this handler.
        if (name) {
            menu.SetStartShown(false);
            SavedLogin::SetUserName(*name);
        }
        menu.ShowAccountEntries();
        engine::Prefs::SetInt("hasEverLogged", 1);
        SetUserName(Lower(engine::Prefs::GetString("username")));
        menu.Boot();
    } else if (result == "0") {
        EndWaiting();
        Menu().LoginFailed();
    }
}

void OnYourUserID(CMenuSvLink&, const MessageLine& line) {
    const auto& text = line.Item(1);
    // Parsed before anything is saved: an id that is not a number must not reach the settings.
    int32_t id = ParseInt(text);
    auto& menu = Menu();
    SavedLogin::SetId(text);
    menu.myUserID = text;
    net::IpPort::id = id;
}

void OnNewUserName(CMenuSvLink&, const MessageLine& line) {
    EndWaiting();
    const auto& name = line.Item(1);
    auto& menu = Menu();
    SavedLogin::SetUserName(name);
    SetUserName(name);
    menu.txt_myUsername = name;
}

void OnNewPassword(CMenuSvLink&, const MessageLine& line) {
    EndWaiting();
    const auto& password = line.Item(1);
    auto& menu = Menu();
    SavedLogin::SetPassword(password);
    SavedLogin::Save();
    menu.OnWannaChangePassword(0);
}

void OnNewEmail(CMenuSvLink&, const MessageLine&) {
    EndWaiting();
    Menu().OnWannaSetEmail(0);
}

void OnIsGuest(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    menu.isGuest = true;
    menu.obj_isGuest = true;
    menu.obj_setEmail = false;
    menu.obj_changeUsername = false;
    menu.obj_changePassword = false;
    menu.ShowAccountEntries();
    if (auto* entry = menu.guestEntry.Get())
        entry->SetActive(true);
}

void OnShowRegisterEmail(CMenuSvLink&, const MessageLine& line) {
    auto& menu = Menu();
    if (line.Item(1) != "1")
        menu.obj_setEmail = false;
    else if (!menu.isGuest)
        menu.obj_setEmail = true;
    menu.ShowAccountEntries();
}

void OnRegisteredAsGuest(CMenuSvLink&, const MessageLine& line) {
    EndWaiting();
    Menu().OnRegistrationDoneAsGuest(line.Item(1), line.Item(2));
}

void OnRegistrationDone(CMenuSvLink&, const MessageLine&) {
    EndWaiting();
    Menu().OnRegistrationDone();
}

void OnRegistrationComplete(CMenuSvLink&, const MessageLine& line) {
    EndWaiting();
    const auto& user = line.Item(1);
    const auto& pass = line.Item(2);
    if (StartMenu().isStartFinishRegister)
        StartMenu().B2RegisterationFinished(user, pass);
    else
        Menu().OnRegistrationFinished(user, pass);
}

void OnregisterationDone2(CMenuSvLink&, const MessageLine& line) {
    EndWaiting();
    StartMenu().B2Registered(line.Item(1), line.Item(2), line.Item(3));
}

void OncodeSentRegister(CMenuSvLink&, const MessageLine& line) {
    EndWaiting();
    StartMenu().B1CodeSentRegister(line.Item(1), line.Item(2));
}

void OncodeSentForget(CMenuSvLink&, const MessageLine&) {
    EndWaiting();
    StartMenu().Navigate("C_3");
}

void OnpasswordReset(CMenuSvLink&, const MessageLine& line) {
    EndWaiting();
    const auto& pass = line.Item(1);
    const auto& userID = line.Item(2);
    const auto& username = line.Item(3);
    if (userID == "-1") {
        Menu().SetBoard00("کد ارسالی را اشتباه وارد کرده اید!");
        return;
    }
    StartMenu().C3PassResetCompelete(pass, userID, username);
}

void OncodeSentAdd(CMenuSvLink&, const MessageLine&) {
    EndWaiting();
    PhonePanel().OnTokenSent();
}

void OnphoneNumberAdded(CMenuSvLink&, const MessageLine&) {
    EndWaiting();
    PhonePanel().OnPhoneNumberAdded();
}

void OnphoneNumberNotSubmitted(CMenuSvLink&, const MessageLine&) {
    PhonePanel().ShowEntries(true);
}

void OnphoneNumberAddText(CMenuSvLink&, const MessageLine& line) {
    Menu().phoneNumberAddText = line.Item(1);
}

void OnAddPhoneNumberMenuText(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_addPhoneText = line.Item(1);
}

} // namespace morvik::menu::rows::account
