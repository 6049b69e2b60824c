#pragma once
// The message line: the text of one message on both server links. Item 0 is the command; each field
// follows the separator SPL; a list is one item per record, a record's values joined by SPLL.
// Shared by the client's links and the local server.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::net {

inline constexpr std::string_view SPL = "^*n#Vzd!5^";
inline constexpr std::string_view SPLL = "^%3ZzAiy@^";

// Raised by the readers on a missing item or value or a text that is not a number; the receive
// routines catch it and report the message.
class LineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Literal split at every occurrence of the separator, keeping empty items.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

// Makes a field safe to frame: both separators become a blank, and so does a trailing separator
// that lacks its last "^", which would otherwise join the next separator into a new one.
std::string CleanField(std::string_view text);

// The player's text made safe for a field: both separators become a blank, then the text is trimmed.
// Every sender of a field the player typed passes it through TT.
std::string TT(std::string_view text);

// Command + SPL + field + SPL + ...; only the field separator is taken out of every field (a field may
// be a record made by JoinRecord, so the record separator stays), and nothing is trimmed: the builder
// does not clean player text, TT does. Split(Join(c, f), SPL) gives c, f back for every field without SPL.
std::string Join(std::string_view command, const std::vector<std::string>& fields);
// Values joined by SPLL, each cleaned.
std::string JoinRecord(const std::vector<std::string>& values);

// Strict numbers: the whole text, ASCII digits with an optional leading "-", no locale, in range.
int32_t ParseInt(std::string_view text);
int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
// Integer text of a float rounded down, clamped to the 32-bit range before the conversion (NaN gives 0).
std::string IntText(double value);

class Record {
public:
    explicit Record(std::vector<std::string> values) : m_values(std::move(values)) {}
    size_t size() const { return m_values.size(); }
    const std::string& Value(size_t index) const;
    int32_t Int(size_t index) const { return ParseInt(Value(index)); }
    float Float(size_t index) const { return ParseFloat(Value(index)); }
    const std::vector<std::string>& values() const { return m_values; }

private:
    std::vector<std::string> m_values;
};

// One received line, split into its items.
class MessageLine {
public:
    explicit MessageLine(std::string_view text);

    const std::string& command() const { return m_items.front(); }
    size_t size() const { return m_items.size(); }
    const std::vector<std::string>& items() const { return m_items; }
    // Item by number (0 is the command); a missing item raises LineError.
    const std::string& Item(size_t index) const;
    int32_t Int(size_t index) const { return ParseInt(Item(index)); }
    float Float(size_t index) const { return ParseFloat(Item(index)); }
    bool Bool(size_t index) const { return Item(index) == "1"; }

    // The list reader: every item that is neither empty nor equal to the command, as a record.
    std::vector<Record> Records() const;

private:
    std::vector<std::string> m_items;
};

// Log forms of a line.
std::string ReceivedLogForm(std::string_view line); // "Received: " + SPL as "|", SPLL as "-"
std::string ReportForm(std::string_view line);      // SPL as "##", SPLL as "**"

// Commands whose lines carry a password, a login secret or a verification code: logged by name only.
bool IsCredentialCommand(std::string_view command);
std::string_view CommandOf(std::string_view line);

} // namespace morvik::net
