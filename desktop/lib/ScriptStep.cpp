/*
 * Turns the JSON text of a script into checked steps, driven by one table that gives each verb its
 * value kind and its single possible option. Loading reads the file and hands its text to the
 * parser, which converts the array element by element and stops at the first wrong step, so a
 * caller gets either the full list or one error line. The same table supplies verb names for
 * messages. A new verb therefore needs an enum entry and a table row at the same position, plus a
 * new value kind only if none of the present ones fits.
 */
#include "desktop/lib/ScriptStep.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace morvik::desktop {

using nlohmann::json;
using Key = engine::ui::KeyEvent::Key;

namespace {

// Names are compared exactly, so "Escape" is not a known key.
struct KeyRow {
    std::string_view name;
    Key key;
};

constexpr std::array<KeyRow, 3> kKeys = {{
    {"escape", Key::Back},
    {"enter", Key::Return},
    {"tab", Key::Tab},
}};

// What a value holds and where it goes: the verb's own value to `subject` (Text) or `seconds`; an
// option's Text to `text`, Seconds to `seconds`, Bool to `active`.
enum class Value { Text, Seconds, True, Bool };

// An option that is not required leaves the step's default in place when absent, such as
// kDefaultTimeout for "timeout".
struct OptionRow {
    std::string_view name;
    Value value;
    bool required;
};

// A verb has at most one option; nullopt means that any second key in the object is an error.
struct VerbRow {
    std::string_view name;
    ScriptVerb verb;
    Value value;
    std::optional<OptionRow> option;
};

constexpr OptionRow kTimeout{"timeout", Value::Seconds, false};

// Rows must stand in the order of ScriptVerb, because VerbName indexes the table by the enum's
// value. The array's size comes from ScriptVerb::Count, so a surplus row does not compile.
constexpr std::array<VerbRow, static_cast<size_t>(ScriptVerb::Count)> kVerbs = {{
    {"waitFor", ScriptVerb::WaitFor, Value::Text, kTimeout},
    {"waitForText", ScriptVerb::WaitForText, Value::Text, kTimeout},
    {"click", ScriptVerb::Click, Value::Text, std::nullopt},
    {"clickText", ScriptVerb::ClickText, Value::Text, std::nullopt},
    {"type", ScriptVerb::Type, Value::Text, OptionRow{"text", Value::Text, true}},
    {"key", ScriptVerb::Key, Value::Text, std::nullopt},
    {"wait", ScriptVerb::Wait, Value::Seconds, std::nullopt},
    {"expectText", ScriptVerb::ExpectText, Value::Text, OptionRow{"equals", Value::Text, true}},
    {"expectActive", ScriptVerb::ExpectActive, Value::Text, OptionRow{"is", Value::Bool, false}},
    {"screenshot", ScriptVerb::Screenshot, Value::Text, std::nullopt},
    {"dumpTree", ScriptVerb::DumpTree, Value::Text, std::nullopt},
    {"quit", ScriptVerb::Quit, Value::True, std::nullopt},
    {"blackOut", ScriptVerb::BlackOut, Value::Text, OptionRow{"accused", Value::Text, false}},
}};

// Also catches a forgotten row: the array would end in a zero-initialised entry whose verb is 0,
// which does not match its index.
constexpr bool InVerbOrder() {
    for (size_t i = 0; i < kVerbs.size(); ++i)
        if (static_cast<size_t>(kVerbs[i].verb) != i)
            return false;
    return true;
}
static_assert(InVerbOrder(), "kVerbs is indexed by ScriptVerb");

// Words for "needs ..." messages. The names must stay in the order of Value, which indexes them.
// Only Text differs between verb and option, since a verb's text may not be empty while an
// option's may: "equals": "" is a valid expectation.
std::string_view KindName(Value value, bool isVerb) {
    constexpr std::array<std::string_view, 4> kNames = {"a string", "a number of seconds >= 0", "true",
                                                        "true or false"};
    return value == Value::Text && isVerb ? "a non-empty string" : kNames[static_cast<size_t>(value)];
}

// The value read into the step, or why it does not fit.
bool Read(const json& value, Value kind, bool isVerb, ScriptStep& step) {
    switch (kind) {
    case Value::Text:
        if (!value.is_string() || (isVerb && value.get_ref<const std::string&>().empty()))
            return false;
        (isVerb ? step.subject : step.text) = value.get<std::string>();
        return true;
    case Value::Seconds:
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0)
            return false;
        // One field serves both uses: {"wait": 2} sets it as the verb's value, {"waitFor":
        // "Canvas", "timeout": 5} as the option's. Zero is accepted.
        step.seconds = value.get<double>();
        return true;
    case Value::True:
        // Only the JSON literal true passes; 1 and "true" are of other types and compare unequal.
        // Nothing is stored, as the verb says it all.
        return value == true;
    case Value::Bool:
        if (!value.is_boolean())
            return false;
        step.active = value.get<bool>();
        return true;
    }
    return false;
}

// Works in passes: find the one verb, read its value, read the other keys, then check for a
// required option that is absent. The index counts from 0 and the message from 1.
Result<ScriptStep> ParseStep(const json& object, size_t index) {
    std::string where = "script: step " + std::to_string(index + 1);
    if (!object.is_object())
        return MakeError(where + " is not an object");
    const VerbRow* row = nullptr;
    // The search goes on after a hit so that a second verb is noticed. Both are named in table
    // order, not file order: {"quit": true, "click": "a"} reports 'click' and 'quit'.
    for (const VerbRow& candidate : kVerbs) {
        if (!object.contains(candidate.name))
            continue;
        if (row)
            return MakeError(where + " has two verbs, '" + std::string(row->name) + "' and '" +
                             std::string(candidate.name) + "'");
        row = &candidate;
    }
    // The step is printed whole since it has no verb to name it by. The replace handler keeps dump
    // from throwing on invalid UTF-8.
    if (!row)
        return MakeError(where + " has no verb (" +
                         object.dump(-1, ' ', false, json::error_handler_t::replace) + ")");
    where += " (" + std::string(row->name) + ")";
    ScriptStep step;
    step.verb = row->verb;
    if (!Read(object.at(row->name), row->value, true, step))
        return MakeError(where + " needs " + std::string(KindName(row->value, true)));
    // Goes over the object's own keys, not the table, so a misspelt option is reported instead of
    // silently ignored.
    for (auto& [name, value] : object.items()) {
        if (name == row->name)
            continue;
        if (!row->option || row->option->name != name)
            return MakeError(where + " has an unknown option '" + name + "'");
        if (!Read(value, row->option->value, false, step))
            return MakeError(where + ": '" + name + "' needs " +
                             std::string(KindName(row->option->value, false)));
    }
    if (row->option && row->option->required && !object.contains(row->option->name))
        return MakeError(where + " needs '" + std::string(row->option->name) + "'");
    // The key name is resolved here, so an unknown one fails before the script starts to run. The
    // subject keeps the name as written.
    if (step.verb == ScriptVerb::Key) {
        const KeyRow* key = nullptr;
        for (const KeyRow& candidate : kKeys)
            if (candidate.name == step.subject)
                key = &candidate;
        if (!key)
            return MakeError(where + ": unknown key '" + step.subject + "' (escape, enter or tab)");
        step.key = key->key;
    }
    return step;
}

} // namespace

// Gives "?" for Count or any value beyond the table.
std::string_view VerbName(ScriptVerb verb) {
    size_t index = static_cast<size_t>(verb);
    return index < kVerbs.size() ? kVerbs[index].name : "?";
}

// An empty array is valid and gives no steps, whereas empty text is not valid JSON and fails.
Result<std::vector<ScriptStep>> ParseScript(std::string_view text) {
    json parsed;
    try {
        parsed = json::parse(text);
    } catch (const json::parse_error& error) {
        return MakeError(std::string("script: not valid JSON: ") + error.what());
    }
    if (!parsed.is_array())
        return MakeError("script: not a JSON array of steps");
    std::vector<ScriptStep> steps;
    for (size_t i = 0; i < parsed.size(); ++i) {
        auto step = ParseStep(parsed[i], i);
        if (!step)
            return Error{step.error()};
        steps.push_back(std::move(step).value());
    }
    return steps;
}

// Parser errors gain the file name at the end, as in: script: step 2 (click) needs a non-empty
// string in 'a.json'.
Result<std::vector<ScriptStep>> LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return MakeError("script: cannot read '" + file.string() + "'");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto steps = ParseScript(text);
    if (!steps)
        return MakeError(steps.error() + " in '" + file.string() + "'");
    return steps;
}

} // namespace morvik::desktop
