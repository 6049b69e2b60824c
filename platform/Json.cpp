/*
 * Parses JSON text into a Result and supplies the field lookup and error wording used by the
 * templates in Json.h. Good text is parsed once; a second pass happens only when the library's
 * error carries no position. FindField reports trouble by throwing, which MapRecord turns into an
 * error value.
 */
#include "platform/Json.h"

#include <algorithm>

namespace morvik::platform {

namespace {

// Finds where a second pass stops, for the few parse failures (number overflow) that nlohmann reports
// without a position. Only the error callback does anything.
class ErrorPosition final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::size_t position = 0;

    // True tells the parser to carry on; false from a handler would end the pass before the real
    // error.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        position = at;
        return false;
    }
};

std::string LineAndColumn(std::string_view text, std::size_t position) {
    const std::string_view before = text.substr(0, std::min(position, text.size()));
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t column =
        lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

Result<nlohmann::json> ParseJson(std::string_view text) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The library's text already holds the line, column and what it expected.
        return MakeError("Json: " + detail::LibraryErrorText(error));
    } catch (const nlohmann::json::exception& error) {
        // Reached by a number such as 1e999, which is valid JSON grammar but too large for a
        // double. parse_error derives from this exception type, so its handler has to stand first.
        ErrorPosition where;
        nlohmann::json::sax_parse(text.begin(), text.end(), &where);
        return MakeError("Json: parse error at " + LineAndColumn(text, where.position) + ": " +
                         detail::LibraryErrorText(error));
    }
}

namespace detail {

// Null means the field is absent; a field holding JSON null still gives a pointer, and Required
// and Optional treat the two differently. The pointer refers into record and lasts no longer than
// it.
const nlohmann::json* FindField(const nlohmann::json& record, const char* name) {
    if (!record.is_object())
        throw JsonFieldError("", "must be an object");
    auto it = record.find(name);
    return it == record.end() ? nullptr : &*it;
}

// "[json.exception.type_error.302] type must be string" becomes "type must be string"; text
// without the tag is returned whole.
std::string LibraryErrorText(const nlohmann::json::exception& error) {
    std::string_view text = error.what();
    if (text.starts_with("[json.exception.")) {
        if (auto end = text.find("] "); end != std::string_view::npos)
            text.remove_prefix(end + 2);
    }
    return std::string(text);
}

// The index counts from 0, so "record 3" is the fourth. Dropping the prefix keeps "Json: " from
// appearing twice.
Error InListRecord(std::size_t index, std::string_view error) {
    constexpr std::string_view kModule = "Json: ";
    if (error.starts_with(kModule))
        error.remove_prefix(kModule.size());
    return MakeError("Json: record " + std::to_string(index) + ": " + std::string(error));
}

} // namespace detail

} // namespace morvik::platform
