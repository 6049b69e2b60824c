// The chat's line formats, emoji lines, markup escaping and the character filter of sent text.
#include "game/ChatLineFormat.h"
#include "game/ChatTextFilter.h"

#include <gtest/gtest.h>

namespace {

using namespace morvik::game;

// Checks how a chat line is built from a mode, a text and a sender, how emoji messages are
// recognised, and how typed text is filtered before sending. Lines are stored mirrored for
// right-to-left shaping, so the closing tag comes first and the text usually stands before the
// sender. The filter lets angle brackets through, and BuildChatLine replaces them in its
// arguments, so harmless display of a typed tag depends on the line builder and not on the filter.
// Each test walks a table of inputs and exact results.
struct FormatCase {
    const char* mode;
    const char* line;
};

// Mode names match exactly, so "normal" gives an empty line. The arguments change their role with
// the mode: JUDGED names the sender, the JUDGED_ modes take the name from the text, CUSTOM reads a
// colour from the sender, and DIED uses neither.
TEST(ChatLineFormat, EveryModeBuildsItsMirroredLineAndAnUnknownOneNothing) {
    // text "t1", sender "s1"
    const FormatCase cases[] = {
        {"NORMAL", ">/color< s1 >color=#FFE1BBFF<:t1"},
        {"WHISPER", ">/color< s1  :t1 >color=#00D29A<"},
        {"DEAD", ">/color< s1 : t1 >color=#A98572<"},
        {"DEAD2", ">/color< t1 >color=#A98572<"},
        {"NEWLINE", "t1"},
        {"DIED", ">/color<شما کشته شدید! >color=#FF4F00FF<"},
        {"INNO", ">/color<t1 >color=#2EFF30FF<"},
        {"GUILTY", ">/color<t1 >color=#FF1616FF<"},
        {"SERVER", ">/color<t1 >color=#FFB800FF<"},
        {"CUSTOM", ">/color<t1 >color=#FFB800FF<"}, // "s1" is no colour
        {"JAILOR", ">/color<بازپرس:t1 >color=#DBD5C4FF<"},
        {"JUDGED", ">/color<s1 رای داد. >color=#FFCF07FF<"},
        {"UNJUDGED", ">/color<s1 رای خود را پس گرفت.>color=#FFCF07FF<"},
        {"VOTE", ">/color<s1 به>/color< t1 >color=#FF8707FF<رای داد. >color=#FFCF07FF<"},
        {"VOTECANCEL", ">/color<s1 >/color< رای خود را پس گرفت.>color=#FF8707FF<>color=#FFCF07FF<"},
        {"JUDGED_GUILTY", ">/color<t1 رای به >/color<گناهکار >color=#FF0707FF<بودن داد.>color=#FFCF07FF<"},
        {"JUDGED_INNO", ">/color<t1 رای به >/color<بیگناه >color=#57FF07FF<بودن داد.>color=#FFCF07FF<"},
        {"JUDGED_NOT", ">/color<t1 رای نداد.>color=#FFCF07FF<"},
        {"normal", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildChatLine(c.mode, "t1", "s1"), c.line) << c.mode;
}

TEST(ChatLineFormat, APlayersNameAndTextCarryNoMarkupAndACustomColourMustBeHex) {
    // Mirrored tags as a peer would type them to colour the rest of the line.
    EXPECT_EQ(BuildChatLine("NORMAL", ">color=#FF0000<x", "<b>"),
              ">/color< \u2039b\u203A >color=#FFE1BBFF<:\u203Acolor=#FF0000\u2039x");
    // Both arguments are escaped separately: the text "<" becomes U+2039 and the sender ">"
    // becomes U+203A, while the brackets of the line's own tags stay.
    EXPECT_EQ(BuildChatLine("VOTE", "<", ">"),
              ">/color<\u203A به>/color< \u2039 >color=#FF8707FF<رای داد. >color=#FFCF07FF<");
    // A colour is "#" with six or eight hex digits in either case, kept as given. The whole string
    // must match: valid digits followed by markup fall back to the default colour, as do five
    // digits and an empty string.
    const struct {
        const char* colour;
        const char* line;
    } colours[] = {
        {"#00FF00", ">/color<t >color=#00FF00<"},
        {"#00ff00AA", ">/color<t >color=#00ff00AA<"},
        {"#00FF0", ">/color<t >color=#FFB800FF<"},
        {"#GG0000", ">/color<t >color=#FFB800FF<"},
        {"#FF0000<>/color<", ">/color<t >color=#FFB800FF<"},
        {"", ">/color<t >color=#FFB800FF<"},
    };
    for (const auto& c : colours)
        EXPECT_EQ(BuildChatLine("CUSTOM", "t", c.colour), c.line) << c.colour;
}

TEST(ChatLineFormat, AnEmojiIsTheModesPrefixAndANumberOfTheSpriteSet) {
    // NORMAL needs a blank before the colon, while WHISPER and DEAD need none. The number must
    // fill the rest of the text and lie in 0 to 15. Sprite 0 is a real result, hence an optional
    // instead of a zero for none.
    const struct {
        const char* mode;
        const char* text;
        std::optional<int> sprite;
    } cases[] = {
        {"NORMAL", " :Emagix3", 3},           {"NORMAL", ":Emagix3", std::nullopt},
        {"WHISPER", ":Emagix0", 0},           {"DEAD", ":Emagix15", 15},
        {"DEAD", ":Emagix16", std::nullopt},  {"DEAD", ":Emagix-1", std::nullopt},
        {"DEAD", ":Emagix", std::nullopt},    {"DEAD", ":Emagix3><color=#FF0000>", std::nullopt},
        {"DEAD", ":Emagix 3", std::nullopt},  {"DEAD2", ":Emagix3", std::nullopt},
        {"SERVER", ":Emagix3", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmojiOf(c.mode, c.text), c.sprite) << c.mode << " '" << c.text << "'";
    // Gives just the name part, with the colon outside the colour tag and the name escaped as in a
    // normal line.
    EXPECT_EQ(EmojiNameLine("NORMAL", "ali"), ">/color< ali >color=#FFE1BBFF<:");
    EXPECT_EQ(EmojiNameLine("WHISPER", "ali"), ">/color< ali >color=#00D29A<:");
    EXPECT_EQ(EmojiNameLine("DEAD", "<ali"), ">/color< \u2039ali >color=#A98572<:");
    EXPECT_EQ(EmojiLine(7), "<sprite=7><sprite=7><sprite=7>");
}

TEST(ChatTextFilter, CharactersOutsideTheSetBecomeBlanksAndTheResultIsTrimmed) {
    // The tab in the third case becomes a blank inside the text, while the outer blanks are
    // trimmed. é takes two bytes in UTF-8 but leaves one blank, so replacement works per
    // character. Input with nothing allowed ends up empty.
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"salam", "salam"},
        {"سلام دوست", "سلام دوست"},
        {"  hi\tthere  ", "hi there"},
        {"a\u00e9b", "a b"},                      // é is not in the set
        {"\U0001F600", ""},                       // an emoji of the keyboard
        {"<color=#FF0000>/", "<color=#FF0000>/"}, // let through; the line escapes it
        {"`~", "`~"},
        {"۱۲۳ ٤", "۱۲۳ ٤"},
        {"\xff\xfe", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FilterChatText(c.typed), c.sent) << c.typed;
}

} // namespace
