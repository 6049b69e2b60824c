#include "game/RoleTitle.h"

#include <algorithm>
#include <array>
#include <vector>

namespace morvik::game {

namespace {

// First words that make "<word> <team>" mean any role of the team.
constexpr std::array<std::string_view, 2> kRandomWords = {"تصادفی", "رندوم"};
constexpr std::string_view kOr = " یا ";

// Pieces between separators, empty ones included, as a plain split gives them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

RoleTitle Make(RoleTitle::Form form, std::string_view team, std::string_view a = {},
               std::string_view b = {}) {
    return RoleTitle{form, std::string(team), std::string(a), std::string(b)};
}

} // namespace

RoleTitle RoleTitle::Parse(std::string_view title) {
    const std::vector<std::string_view> words = Split(title, " ");
    if (words.size() == 1)
        return Make(Form::Team, words[0]);
    if (words.size() == 2) {
        if (std::find(kRandomWords.begin(), kRandomWords.end(), words[0]) != kRandomWords.end())
            return Make(Form::Team, words[1]);
        return Make(Form::SubCategory, words[1], words[0]);
    }
    if (title.find(kOr) == std::string_view::npos)
        return {};
    // "A یا B team": A is everything before the word for "or"; after it exactly B and the team word.
    // Any other shape stands for no role rather than for a guess.
    const std::vector<std::string_view> sides = Split(title, kOr);
    if (sides.size() != 2)
        return {};
    const std::vector<std::string_view> rest = Split(sides[1], " ");
    if (rest.size() != 2)
        return {};
    return Make(Form::SubCategories, rest[1], sides[0], rest[0]);
}

} // namespace morvik::game
