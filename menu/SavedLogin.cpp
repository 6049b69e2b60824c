#include "menu/SavedLogin.h"

#include "engine/Credentials.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace morvik::menu::SavedLogin {

void SetUserName(std::string_view name) {
    engine::Prefs::SetString("username", name);
}

void SetId(std::string_view id) {
    engine::Prefs::SetString("id", id);
}

void SetPassword(std::string_view password) {
    if (auto stored = engine::Credentials::Store().Set("password", password); !stored)
        engine::Log::Warning("SavedLogin: the password was not stored: " + stored.error());
}

std::string UserName() {
    return engine::Prefs::GetString("username");
}

std::string Password() {
    return engine::Credentials::Store().Get("password").value_or("");
}

void Save() {
    if (auto saved = engine::Prefs::Save(); !saved)
        engine::Log::Warning("SavedLogin: the settings were not saved: " + saved.error());
}

} // namespace morvik::menu::SavedLogin
