/*
 * Builds a chat line by finding the mode's row in a constant table and filling its two slots with
 * escaped values, so the angle brackets in the result come from the table alone. Emoji messages
 * take another path: EmojiOf reads the sprite number out of the text, and EmojiNameLine and
 * EmojiLine then give the two lines to show.
 */
#include "game/ChatLineFormat.h"

#include <array>
#include <charconv>

namespace morvik::game {

namespace {

// A format joins literals with the text ('T') and the sender ('S'), written as "\x01T" and "\x01S".
struct ModeFormat {
    std::string_view mode;
    std::string_view format;
};

// The tags stand mirrored, the closing one first. T and S are not hex digits, so "\x01T" ends its
// escape after 01; a slot letter from A to F would be read as part of the escape. The size has to
// match the rows: one too few would leave a blank row that matches an empty mode.
constexpr std::array<ModeFormat, 18> kFormats = {{
    {"NORMAL", ">/color< \x01S >color=#FFE1BBFF<:\x01T"},
    {"WHISPER", ">/color< \x01S  :\x01T >color=#00D29A<"},
    {"DEAD", ">/color< \x01S : \x01T >color=#A98572<"},
    {"DEAD2", ">/color< \x01T >color=#A98572<"},
    {"NEWLINE", "\x01T"},
    {"DIED", ">/color<شما کشته شدید! >color=#FF4F00FF<"},
    {"INNO", ">/color<\x01T >color=#2EFF30FF<"},
    {"GUILTY", ">/color<\x01T >color=#FF1616FF<"},
    {"SERVER", ">/color<\x01T >color=#FFB800FF<"},
    {"CUSTOM", ">/color<\x01T >color=\x01S<"},
    {"JAILOR", ">/color<بازپرس:\x01T >color=#DBD5C4FF<"},
    {"JUDGED", ">/color<\x01S رای داد. >color=#FFCF07FF<"},
    {"UNJUDGED", ">/color<\x01S رای خود را پس گرفت.>color=#FFCF07FF<"},
    {"VOTE", ">/color<\x01S به>/color< \x01T >color=#FF8707FF<رای داد. >color=#FFCF07FF<"},
    {"VOTECANCEL", ">/color<\x01S >/color< رای خود را پس گرفت.>color=#FF8707FF<>color=#FFCF07FF<"},
    {"JUDGED_GUILTY", ">/color<\x01T رای به >/color<گناهکار >color=#FF0707FF<بودن داد.>color=#FFCF07FF<"},
    {"JUDGED_INNO", ">/color<\x01T رای به >/color<بیگناه >color=#57FF07FF<بودن داد.>color=#FFCF07FF<"},
    {"JUDGED_NOT", ">/color<\x01T رای نداد.>color=#FFCF07FF<"},
}};

struct EmojiMode {
    std::string_view mode;
    std::string_view prefix;
    std::string_view nameLine; // the sender goes before it
};

constexpr std::array<EmojiMode, 3> kEmojiModes = {{
    {"NORMAL", " :Emagix", " >color=#FFE1BBFF<:"},
    {"WHISPER", ":Emagix", " >color=#00D29A<:"},
    {"DEAD", ":Emagix", " >color=#A98572<:"},
}};

constexpr std::string_view kServerColour = "#FFB800FF";

const EmojiMode* EmojiModeOf(std::string_view mode) {
    for (const auto& row : kEmojiModes)
        if (row.mode == mode)
            return &row;
    return nullptr;
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsHexColour(std::string_view colour) {
    // Seven characters are the sign and RRGGBB, nine add the alpha.
    if (colour.size() != 7 && colour.size() != 9)
        return false;
    if (colour[0] != '#')
        return false;
    for (char c : colour.substr(1))
        if (!IsHex(c))
            return false;
    return true;
}

} // namespace

// Working byte by byte is enough for UTF-8, as no byte of a longer character equals '<' or '>'. A
// replaced sign takes three bytes there, so the reserved size is only a starting point.
std::string EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "\u2039";
        else if (c == '>')
            out += "\u203A";
        else
            out += c;
    }
    return out;
}

std::string BuildChatLine(std::string_view mode, std::string_view text, std::string_view sender) {
    const ModeFormat* format = nullptr;
    for (const auto& row : kFormats)
        if (row.mode == mode)
            format = &row;
    if (!format)
        return {};
    const std::string escapedText = EscapeMarkup(text);
    // The colour goes into a tag: only a colour is let through.
    const std::string senderValue =
        mode == "CUSTOM" ? std::string(IsHexColour(sender) ? sender : kServerColour) : EscapeMarkup(sender);
    std::string line;
    const std::string_view f = format->format;
    // WHISPER with text "hi" from "Ali" gives ">/color< Ali  :hi >color=#00D29A<". Filled-in
    // values are not scanned again, so a \x01 typed by a player opens no slot.
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == '\x01' && i + 1 < f.size()) {
            line += f[i + 1] == 'T' ? escapedText : senderValue;
            ++i;
        } else {
            line += f[i];
        }
    }
    return line;
}

std::optional<int> EmojiOf(std::string_view mode, std::string_view text) {
    const EmojiMode* row = EmojiModeOf(mode);
    if (!row || !text.starts_with(row->prefix))
        return std::nullopt;
    // For WHISPER, ":Emagix12" gives 12 and ":Emagix012" does too, while ":Emagix16" and
    // ":Emagix1x" give none. The cap of three digits also keeps the number far from overflowing.
    const std::string_view number = text.substr(row->prefix.size());
    int sprite = 0;
    if (number.empty() || number.size() > 3)
        return std::nullopt;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), sprite);
    if (error != std::errc{} || end != number.data() + number.size() || sprite < 0 || sprite >= kEmojiCount)
        return std::nullopt;
    return sprite;
}

// A mode without an emoji row gets the NORMAL colour.
std::string EmojiNameLine(std::string_view mode, std::string_view sender) {
    const EmojiMode* row = EmojiModeOf(mode);
    return ">/color< " + EscapeMarkup(sender) + std::string(row ? row->nameLine : kEmojiModes[0].nameLine);
}

// Unlike the colour markup, this tag is written in plain order; sprite 3 gives "<sprite=3>" three
// times.
std::string EmojiLine(int sprite) {
    const std::string tag = "<sprite=" + std::to_string(sprite) + ">";
    return tag + tag + tag;
}

} // namespace morvik::game
