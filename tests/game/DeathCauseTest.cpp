// The cause texts and the morning report's lines of every kind of killer field.
#include "game/DeathCause.h"

#include <gtest/gtest.h>

#include <string>

namespace morvik::test {
namespace {

// Role 12 is a mafia role, 3 a village role; others are unknown.
game::RoleLookup Roles() {
    // The three functions give a role's team, its plain name and its label. The label's brackets
    // make "[12]" differ from a name, so an expected line shows which function supplied the text.
    // Role 12 has no name here because a mafia killer is described by the group.
    return {[](int id) { return id == 12  ? 1
                                : id == 3 ? 0
                                          : -1; },
            [](int id) { return id == 3 ? std::string("دکتر") : std::string("-"); },
            [](int id) { return "[" + std::to_string(id) + "]"; }};
}

// wraps is false when the line contains a single role's label, as for "12" and "3"; the other
// lines expect true.
struct DeathCase {
    const char* killer;
    const char* cause;
    const char* line; // after the name "علی"
    bool wraps;
};

// A field may join two causes with "_". "12_-3" gives the mafia and then the protection text,
// while a second part of -2 adds nothing, so "12_-2" reads like the mafia alone. The doubled
// underscore in "12__-3" does not change the result.
const DeathCase kCases[] = {
    {"12", "توسط اعضای مافیا کشته شد.", "علی شب قبل توسط [12]به قتل رسید.", false},
    {"3", "توسط دکتر کشته شد.", "علی شب قبل توسط [3]به قتل رسید.", false},
    {"-1", "اعدام شد.", "علی اعدام شد.", true},
    {"-2", "دست به خودکشی زد.", "علی شب قبل دست به خودکشی زد.", true},
    {"-3", " حین محافظت کشته شد.", "علی شب قبل حین محافظت کشته شد.", true},
    {"-4", "از احساس گناه مرد.", "علی از احساس گناه مرد.", true},
    {"-5", "در آتش خود سوخت.", "علی شب قبل در آتش خود سوخت.", true},
    {"-6", "مسموم شد.", "علی به دلیل مسمومیت کشته شد.", true},
    {"-9", "-", "علی -", true},
    {"12_-3", "توسط اعضای مافیا و حین محافظت کشته شد.", "علی توسط اعضای مافیا و حین محافظت به قتل رسید.",
     true},
    {"3_12", "توسط دکتر و اعضای مافیا کشته شد.", "علی توسط دکتر و اعضای مافیا به قتل رسید.", true},
    {"12_-2", "توسط اعضای مافیا کشته شد.", "علی توسط اعضای مافیا به قتل رسید.", true},
    {"12__-3", "توسط اعضای مافیا و حین محافظت کشته شد.", "علی توسط اعضای مافیا و حین محافظت به قتل رسید.",
     true},
    // Nothing appended: nothing is cut off the text.
    {"-2_-2", "دست به خودکشی زد.", "علی شب قبل دست به خودکشی زد.", true},
    {"_", "-", "علی -", true},
    {"-2_-9", "-", "علی -", true},
    // Not numbers: no cause, never an error.
    {"abc", "-", "علی -", true},
    {"12_x", "-", "علی -", true},
    {"", "-", "علی -", true},
};

TEST(DeathCause, EveryKindOfKillerField) {
    const auto roles = Roles();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.killer);
        EXPECT_EQ(game::CauseText(c.killer, roles), c.cause);
        const auto line = game::ReportLine("علی", c.killer, roles);
        EXPECT_EQ(line.text, c.line);
        EXPECT_EQ(line.wraps, c.wraps);
    }
}

// With no handler, role 12 is not known to be mafia and its name is "-", so the text falls back to
// that name. The negative codes need no role and keep their texts.
TEST(DeathCause, WithoutRoleHandlerRolesAreUnknown) {
    const auto roles = game::RoleLookup::Of(nullptr);
    EXPECT_EQ(game::CauseText("12", roles), "توسط - کشته شد.");
    EXPECT_EQ(game::CauseText("-1", roles), "اعدام شد.");
}

TEST(DeathCause, DropsCodePointsNotBytes) {
    // Removes the last blank and the letter before it, which takes two bytes in UTF-8. Dropping
    // two bytes instead would cut that letter in half and leave invalid text.
    EXPECT_EQ(game::DropLastCodePoints("مافیا و ", 2), "مافیا ");
    // A count beyond the length empties the text.
    EXPECT_EQ(game::DropLastCodePoints("ab", 5), "");
    EXPECT_EQ(game::DropLastCodePoints("aو", 1), "a");
}

} // namespace
} // namespace morvik::test
