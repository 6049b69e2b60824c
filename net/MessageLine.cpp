/*
 * Splits, builds and checks the text lines of both links. A received line is cut into items by
 * Split, and its values are converted only when a caller asks, with a LineError on a bad one. A
 * line to send goes the other way: JoinRecord cleans and joins a record's values, then Join frames
 * the fields, removing only the field separator so that records stay whole.
 */
#include "net/MessageLine.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace morvik::net {

namespace {

// Holds commands in both directions. The size must equal the number of entries: a larger one would
// leave empty texts at the end, and these would match an empty command.
constexpr std::array<std::string_view, 15> kCredentialCommands = {
    // sent
    "Login", "LoginWithUserID", "SmartLogin", "LoginWithPhoneNumberAndPassword", "Register", "FinishRegister",
    "ChangePassword", "changePasswordWithPhoneNumberAndToken", "registerWithPhoneNumber2", "addPhoneNumber2",
    // received
    "NewPassword", "registerationDone2", "RegisteredAsGuest", "RegistrationComplete", "passwordReset"};

// Continues behind each hit, so inserted text is not searched again. The text to find must not be
// empty, or the position would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    for (;;) {
        size_t hit = text.find(from, at);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(at, hit - at));
        out.append(to);
        at = hit + from.size();
    }
    out.append(text.substr(at));
    return out;
}

// Succeeds only if the number uses up the whole text: "-5" gives -5, while "12a", "+5", " 5" and
// an empty text throw. A value too large for T throws too, as "2147483648" does for int32_t. The
// message quotes at most 40 characters.
template <typename T>
T ParseWhole(std::string_view text, const char* what) {
    T value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (text.empty() || ec != std::errc{} || ptr != end)
        throw LineError("Line: '" + std::string(text.substr(0, 40)) + "' is not " + what);
    return value;
}

} // namespace

// Gives at least one item, even for an empty text, and MessageLine::command() relies on that. The
// separator must not be empty, or the loop would not end.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    size_t at = 0;
    for (;;) {
        size_t hit = text.find(separator, at);
        if (hit == std::string_view::npos)
            break;
        items.emplace_back(text.substr(at, hit - at));
        at = hit + separator.size();
    }
    items.emplace_back(text.substr(at));
    return items;
}

namespace {

// Both separators start and end with "^": a text ending in a separator without its last "^", followed
// by a separator's first "^", would form one more.
std::string CleanOf(std::string_view text, std::initializer_list<std::string_view> separators) {
    std::string out(text);
    for (auto sep : separators)
        out = ReplaceAll(out, sep, " ");
    // Runs after the full separators are gone. A blank occurs in neither separator, so the
    // replacements cannot form a new one.
    for (auto sep : separators) {
        auto partial = sep.substr(0, sep.size() - 1);
        if (std::string_view(out).ends_with(partial))
            out.replace(out.size() - partial.size(), partial.size(), " ");
    }
    return out;
}

} // namespace

std::string CleanField(std::string_view text) {
    return CleanOf(text, {SPL, SPLL});
}

// Trims after cleaning, so that a separator at either end, by then a blank, goes as well.
std::string TT(std::string_view text) {
    std::string out = CleanField(text);
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    const size_t first = out.find_first_not_of(kBlank);
    if (first == std::string::npos)
        return {};
    return out.substr(first, out.find_last_not_of(kBlank) - first + 1);
}

std::string Join(std::string_view command, const std::vector<std::string>& fields) {
    std::string line(command);
    for (auto& field : fields) {
        line.append(SPL);
        // A field may be a record (values joined by SPLL); only the field separator is taken out.
        line.append(CleanOf(field, {SPL}));
    }
    return line;
}

std::string JoinRecord(const std::vector<std::string>& values) {
    std::string record;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            record.append(SPLL);
        record.append(CleanField(values[i]));
    }
    return record;
}

int32_t ParseInt(std::string_view text) {
    return ParseWhole<int32_t>(text, "a 32-bit integer");
}
int64_t ParseInt64(std::string_view text) {
    return ParseWhole<int64_t>(text, "an integer");
}

float ParseFloat(std::string_view text) {
    float value = ParseWhole<float>(text, "a number");
    // from_chars also accepts "inf" and "nan", which are refused here.
    if (!std::isfinite(value))
        throw LineError("Line: '" + std::string(text.substr(0, 40)) + "' is not a finite number");
    return value;
}

// Rounds down, not toward zero: -2.5 gives "-3". The clamp comes before the cast because
// converting an out-of-range double is undefined; 3e9 gives "2147483647". NaN would pass both
// comparisons, hence the early return.
std::string IntText(double value) {
    if (std::isnan(value))
        return "0";
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    double floored = std::floor(value);
    double clamped = floored < lo ? lo : (floored > hi ? hi : floored);
    return std::to_string(static_cast<int32_t>(clamped));
}

const std::string& Record::Value(size_t index) const {
    if (index >= m_values.size())
        throw LineError("Line: record has no value " + std::to_string(index) + " (it has " +
                        std::to_string(m_values.size()) + ")");
    return m_values[index];
}

MessageLine::MessageLine(std::string_view text) : m_items(Split(text, SPL)) {}

const std::string& MessageLine::Item(size_t index) const {
    if (index >= m_items.size())
        throw LineError("Line: '" + command() + "' has no item " + std::to_string(index) + " (it has " +
                        std::to_string(m_items.size()) + ")");
    return m_items[index];
}

// Skips by text, not by position, so a later item equal to the command is dropped too, and a
// record's index need not match its item number.
std::vector<Record> MessageLine::Records() const {
    std::vector<Record> records;
    for (auto& item : m_items)
        if (!item.empty() && item != command())
            records.emplace_back(Split(item, SPLL));
    return records;
}

std::string ReceivedLogForm(std::string_view line) {
    return "Received: " + ReplaceAll(ReplaceAll(line, SPL, "|"), SPLL, "-");
}

std::string ReportForm(std::string_view line) {
    return ReplaceAll(ReplaceAll(line, SPL, "##"), SPLL, "**");
}

// Without a separator the whole line is the command. The result points into the caller's text and
// must not outlive it.
std::string_view CommandOf(std::string_view line) {
    return line.substr(0, line.find(SPL));
}

bool IsCredentialCommand(std::string_view command) {
    for (auto c : kCredentialCommands)
        if (c == command)
            return true;
    return false;
}

} // namespace morvik::net
