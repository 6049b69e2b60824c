#pragma once
// The saved login: "username" and "id" in the settings store, the password only in the credential
// store. Every form and answer that changes the login writes it through here, so the password never
// reaches the settings or the log.

#include <string>
#include <string_view>

namespace morvik::menu::SavedLogin {

void SetUserName(std::string_view name);
void SetId(std::string_view id);
// A store that refuses is logged (without the password); the login then asks again next time.
void SetPassword(std::string_view password);
std::string UserName();
std::string Password();
// Writes the settings file now, so a login made just before the program stops is kept.
void Save();

} // namespace morvik::menu::SavedLogin
