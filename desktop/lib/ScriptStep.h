#pragma once
// ScriptStep: one player step of a `--script` file, read from JSON. A script is an array of objects,
// each with exactly one verb key and that verb's own options (screens.md lists them). Parsing checks
// everything a step needs, so a running script never meets a malformed step.

#include "engine/ui/InputEvents.h"
#include "platform/Result.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::desktop {

enum class ScriptVerb {
    WaitFor,
    WaitForText,
    Click,
    ClickText,
    Type,
    Key,
    Wait,
    ExpectText,
    ExpectActive,
    Screenshot,
    DumpTree,
    Quit,
    // A developer step for the gallery: a village transition.
    BlackOut,
    Count
};

struct ScriptStep {
    static constexpr double kDefaultTimeout = 20;

    ScriptVerb verb = ScriptVerb::Quit;
    // The verb's value: a path, a text, a file or a key name.
    std::string subject;
    // type: what is typed; expectText: what the text must equal; blackOut: the accused's seat number
    // (1 to 12), when one is to be set first.
    std::string text;
    // expectActive: whether the object must be active.
    bool active = true;
    // waitFor, waitForText: real seconds; wait: game seconds.
    double seconds = kDefaultTimeout;
    engine::ui::KeyEvent::Key key = engine::ui::KeyEvent::Key::Back;
};

std::string_view VerbName(ScriptVerb verb);

// Fails with one line, "script: ...", naming the step (from 1) when one is wrong.
Result<std::vector<ScriptStep>> ParseScript(std::string_view json);
Result<std::vector<ScriptStep>> LoadScript(const std::filesystem::path& file);

} // namespace morvik::desktop
