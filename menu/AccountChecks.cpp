/*
 * Checks what the player typed into the account forms and brings it to one form. Phone numbers
 * pass through AsciiDigits before their length and prefix are tested; other texts are lower-cased
 * and held against the rule that their mode selects. No state is kept between calls. Validate
 * returns only a verdict, so a caller that wants the lower-cased text must call Lower itself.
 */
#include "menu/AccountChecks.h"

#include <algorithm>
#include <array>

namespace morvik::menu {

namespace {

struct TextRule {
    std::string_view mode;
    // A set of single bytes: a letter outside ASCII fails because none of its UTF-8 bytes is
    // listed.
    std::string_view allowed;
    bool emptyPasses;
    bool needsAt;
};

// Tested after lower-casing, so the capitals of the password set never match anything.
constexpr std::array kTextRules = {
    TextRule{"USERNAME", "abcdefghijklmnopqrstuvwxyz0123456789", true, false},
    TextRule{"PASSWORD",
             "abcdefghijklmnopqrstuvwxyz0123456789_@.~`!@#$%^&*()_+=-QWERTYUIOP{}|:LKJHGFDSAZXCVBNM<>?/.,;-",
             true, false},
    TextRule{"EMAIL", "abcdefghijklmnopqrstuvwxyz0123456789_@.", false, true},
};

// The two-byte UTF-8 forms of the Arabic-Indic (U+0660..U+0669) and Persian (U+06F0..U+06F9) digits.
struct DigitBlock {
    unsigned char lead;
    unsigned char zero;
};
constexpr std::array kDigitBlocks = {DigitBlock{0xD9, 0xA0}, DigitBlock{0xDB, 0xB0}};

// The text with every Persian and Arabic-Indic digit as its ASCII digit; everything else as it is.
std::string AsciiDigits(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // A lead byte at the very end has no partner to read, so it is copied unchanged.
        if (i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            const auto* block =
                std::find_if(kDigitBlocks.begin(), kDigitBlocks.end(), [&](const DigitBlock& b) {
                    return b.lead == lead && next >= b.zero && next < b.zero + 10;
                });
            if (block != kDigitBlocks.end()) {
                // The distance from the block's zero is the digit: for bytes DB B5, B5 - B0 gives
                // 5 and '5' is written.
                out.push_back(static_cast<char>('0' + (next - block->zero)));
                // Steps over the second byte of the pair; the loop's own increment covers the
                // first.
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace

std::string ValidatePhoneNumber(std::string_view text) {
    const std::string digits = AsciiDigits(text);
    // An empty text gets through this test, as all_of is true for no characters, and is refused by
    // the length checks below.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::string(kWrongNumber);
    // Sizes count digits only because each is one byte after the conversion. "9000000000" becomes
    // "09000000000".
    if (digits.size() == 10 && digits.starts_with('9'))
        return "0" + digits;
    if (digits.size() == 11 && digits.starts_with("09"))
        return digits;
    return std::string(kWrongNumber);
}

bool Validate(std::string_view text, std::string_view mode) {
    const auto* rule =
        std::find_if(kTextRules.begin(), kTextRules.end(), [&](const TextRule& r) { return r.mode == mode; });
    // Modes are compared exactly, so "email" finds no rule and passes whatever the text is.
    if (rule == kTextRules.end())
        return true;
    const std::string lower = Lower(text);
    if (lower.empty())
        return rule->emptyPasses;
    if (rule->needsAt && !isEmail(lower))
        return false;
    return lower.find_first_not_of(rule->allowed) == std::string::npos;
}

bool isEmail(std::string_view text) {
    return text.find('@') != std::string_view::npos && text.find('.') != std::string_view::npos;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The explicit range keeps the result independent of the locale and leaves the bytes of UTF-8
    // letters alone.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

} // namespace morvik::menu
