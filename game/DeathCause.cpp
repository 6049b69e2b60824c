/*
 * Words a killer field in two ways, as a cause (CauseText) and as a report line (ReportLine). Both
 * take the same path: a field without "_" is parsed as one code, a joined one as a list whose
 * killers are strung together. When that yields no text, a code shared by the whole list is
 * treated as if it stood alone. Role ids, zero or above, are worded through RoleLookup; negative
 * codes come from kCodes.
 */
#include "game/DeathCause.h"

#include "game/CRoleHandler.h"
#include "game/RoleTeam.h"

#include <array>
#include <charconv>
#include <optional>
#include <vector>

namespace morvik::game {

namespace {

constexpr int kMafiaTeam = 1;
constexpr std::string_view kNoCause = "-";

struct CodeTexts {
    int code;
    std::string_view cause;  // the whole cause of a single code
    std::string_view line;   // after the name in the report, empty for "name + cause"
    std::string_view joined; // its part of a joined field, empty for none
};

// -1 and -2 have no joined part, so next to a role id they drop out of the text: "4_-1" names
// killer 4 alone. -1 has no line either, which makes SingleLine fall back to its cause.
constexpr std::array<CodeTexts, 6> kCodes = {{
    {-1, "اعدام شد.", "", ""},
    {-2, "دست به خودکشی زد.", " شب قبل دست به خودکشی زد.", ""},
    {-3, " حین محافظت کشته شد.", " شب قبل حین محافظت کشته شد.", "حین محافظت و "},
    {-4, "از احساس گناه مرد.", " از احساس گناه مرد.", "از احساس گناه و "},
    {-5, "در آتش خود سوخت.", " شب قبل در آتش خود سوخت.", "آتش خود و "},
    {-6, "مسموم شد.", " به دلیل مسمومیت کشته شد.", "مسمومیت و "},
}};

const CodeTexts* FindCode(int code) {
    for (const auto& row : kCodes)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The whole text must be one number that fits an int: "-4" passes, while "4x", "+4" and the empty
// string give none.
std::optional<int> ParseCode(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The non-empty parts of a joined field as numbers; none when one of them is not a number.
std::optional<std::vector<int>> ParseJoined(std::string_view killer) {
    std::vector<int> codes;
    size_t start = 0;
    while (start <= killer.size()) {
        size_t end = killer.find('_', start);
        if (end == std::string_view::npos)
            end = killer.size();
        const auto part = killer.substr(start, end - start);
        // Doubled or trailing separators leave empty parts, so "3__-4_" reads as 3 and -4.
        if (!part.empty()) {
            const auto code = ParseCode(part);
            if (!code)
                return std::nullopt;
            codes.push_back(*code);
        }
        start = end + 1;
    }
    return codes;
}

// The killers of a joined field, each followed by " و ": roles first, then the codes.
std::string JoinedKillers(const std::vector<int>& codes, const RoleLookup& roles) {
    std::string text;
    // Two passes put the roles before the codes whatever their order in the field. A negative code
    // that is not in kCodes adds nothing.
    for (int code : codes)
        if (code >= 0)
            text += roles.team(code) == kMafiaTeam ? std::string("اعضای مافیا و ") : roles.name(code) + " و ";
    for (int code : codes)
        if (const auto* row = code < 0 ? FindCode(code) : nullptr)
            text += row->joined;
    return text;
}

// The one code a joined field names when it adds no killer text, if there is one.
std::optional<int> LoneCode(const std::vector<int>& codes) {
    // Both callers get here without role ids, since a role id adds text even when its name is
    // empty. "-1_-1" gives -1; "-1_-2" gives none.
    if (codes.empty())
        return std::nullopt;
    for (int code : codes)
        if (code != codes.front())
            return std::nullopt;
    return codes.front();
}

std::string SingleCause(int code, const RoleLookup& roles) {
    if (code >= 0)
        return roles.team(code) == kMafiaTeam ? std::string("توسط اعضای مافیا کشته شد.")
                                              : "توسط " + roles.name(code) + " کشته شد.";
    const auto* row = FindCode(code);
    return std::string(row ? row->cause : kNoCause);
}

// wraps is false for a role id and true otherwise. The label is followed directly by the verb, so
// a blank between them has to come from the label itself.
DeathLine SingleLine(std::string_view name, int code, const RoleLookup& roles) {
    if (code >= 0)
        return {std::string(name) + " شب قبل توسط " + roles.deathReportLabel(code) + "به قتل رسید.", false};
    const auto* row = FindCode(code);
    if (row && !row->line.empty())
        return {std::string(name) + std::string(row->line), true};
    return {std::string(name) + " " + SingleCause(code, roles), true};
}

} // namespace

RoleLookup RoleLookup::Of(const CRoleHandler* handler) {
    if (!handler)
        return {[](int) { return TeamNumber(RoleTeam::None); }, [](int) { return std::string("-"); },
                [](int) { return std::string(); }};
    // The lambdas keep the bare pointer, so the handler must outlive the lookup.
    return {[handler](int id) { return handler->GetTeamByID(id); },
            [handler](int id) { return handler->GetNameByID(id); },
            [handler](int id) { return handler->str_DR(id); }};
}

// Steps back over UTF-8 continuation bytes to the lead byte and erases from there, so a two-byte
// letter such as "و" goes whole. A count beyond the length leaves an empty string.
std::string DropLastCodePoints(std::string text, size_t count) {
    for (size_t k = 0; k < count && !text.empty(); ++k) {
        size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.erase(end);
    }
    return text;
}

std::string CauseText(std::string_view killer, const RoleLookup& roles) {
    if (killer.find('_') == std::string_view::npos) {
        const auto code = ParseCode(killer);
        return code ? SingleCause(*code, roles) : std::string(kNoCause);
    }
    const auto codes = ParseJoined(killer);
    if (!codes)
        return std::string(kNoCause);
    const auto killers = JoinedKillers(*codes, roles);
    if (killers.empty()) {
        const auto lone = LoneCode(*codes);
        return lone ? SingleCause(*lone, roles) : std::string(kNoCause);
    }
    // Removes the final "و" and the blank after it. The blank before it stays and parts the last
    // killer from the verb.
    return "توسط " + DropLastCodePoints(killers, 2) + "کشته شد.";
}

// Reads the field just as CauseText does, with the report's wording, so a change to the reading
// belongs in both.
DeathLine ReportLine(std::string_view name, std::string_view killer, const RoleLookup& roles) {
    if (killer.find('_') == std::string_view::npos) {
        const auto code = ParseCode(killer);
        if (!code)
            return {std::string(name) + " " + std::string(kNoCause), true};
        return SingleLine(name, *code, roles);
    }
    const auto codes = ParseJoined(killer);
    const auto killers = codes ? JoinedKillers(*codes, roles) : std::string();
    if (killers.empty()) {
        const auto lone = codes ? LoneCode(*codes) : std::nullopt;
        if (lone)
            return SingleLine(name, *lone, roles);
        return {std::string(name) + " " + std::string(kNoCause), true};
    }
    return {std::string(name) + " توسط " + DropLastCodePoints(killers, 2) + "به قتل رسید.", true};
}

} // namespace morvik::game
