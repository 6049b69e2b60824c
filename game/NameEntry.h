#pragma once
// The rule a match name must pass before it is sent: Persian letters and digits only, decided per code
// point of the text after the separators are taken out (net::TT).

#include <string>
#include <string_view>

namespace morvik::game {

enum class NameVerdict {
    Accepted,
    Latin,      // a letter A to Z or a to z: the text stays in the field
    NotPersian, // any other character outside the allowed set, a blank included: the field is cleared
    Empty,      // the server picks a random name
};

struct NameCheck {
    NameVerdict verdict;
    std::string name; // the text as it would be sent
};

NameCheck CheckName(std::string_view typed);

// The line the name panel shows for a refused or empty name; empty for an accepted one.
std::string_view NameLogLine(NameVerdict verdict);

} // namespace morvik::game
