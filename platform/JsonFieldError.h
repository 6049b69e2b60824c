#pragma once
// JsonFieldError: thrown by the record field readers (Required, Optional) when outside JSON lacks a field
// or gives it the wrong type. It never crosses a module boundary: MapRecord turns it into a Result.

#include <stdexcept>
#include <string>

namespace morvik::platform {

class JsonFieldError : public std::runtime_error {
public:
    // An empty field means the record itself, as in "Json: record must be an object".
    JsonFieldError(std::string field, std::string problem)
        : std::runtime_error("Json: " + Describe(field, problem)), m_field(std::move(field)),
          m_problem(std::move(problem)) {}

    // The dotted path to the field: "Files[2].FileSize".
    const std::string& Field() const { return m_field; }
    const std::string& Problem() const { return m_problem; }
    // The message without the module name, for callers that add their own context.
    std::string Describe() const { return Describe(m_field, m_problem); }

private:
    static std::string Describe(const std::string& field, const std::string& problem) {
        return field.empty() ? "record " + problem : "field \"" + field + "\" " + problem;
    }

    std::string m_field;
    std::string m_problem;
};

} // namespace morvik::platform
