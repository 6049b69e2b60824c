#pragma once
// The account forms' local checks of what the player typed: phone numbers, the text rules of user names,
// passwords and e-mail addresses, and the lower-casing the forms apply before them.

#include <string>
#include <string_view>

namespace morvik::menu {

inline constexpr std::string_view kWrongNumber = "wrong";

// The number in its stored form ("09" and nine more digits) or kWrongNumber. Persian and Arabic-Indic
// digits count as their ASCII digits; anything else than 10 or 11 digits in all is wrong: ten starting
// with "9" gain a leading "0", eleven must start with "09".
std::string ValidatePhoneNumber(std::string_view text);

// The text rules by mode ("USERNAME", "PASSWORD", "EMAIL"), tested on the lower-cased text; any other
// mode passes. An empty text passes as a user name or password and fails as an e-mail address.
bool Validate(std::string_view text, std::string_view mode);

// Contains "@" and ".".
bool isEmail(std::string_view text);

// ASCII letters lower-cased; every other byte as it is.
std::string Lower(std::string_view text);

} // namespace morvik::menu
