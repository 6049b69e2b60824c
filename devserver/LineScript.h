#pragma once
// Scripted answers of a local server, for tests: "when command X arrives, send these lines instead of
// (or before, or after) the server's own answer". Safe from any thread.

#include <array>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvik::devserver {

enum class ScriptMode {
    Instead, // the lines replace the server's own answer
    Before,  // the lines, then the server's own answer
    After,   // the server's own answer, then the lines
    Count,
};

struct ScriptedAnswer {
    ScriptMode mode = ScriptMode::Instead;
    std::vector<std::string> lines; // plain message lines; each is sealed in the envelope when sent
    size_t times = 0;               // how many arrivals it answers; 0: every one
};

class LineScript {
public:
    // Replaces an earlier answer for the same command.
    void Set(std::string command, ScriptedAnswer answer);
    void Clear(std::string_view command);
    void ClearAll();
    // The answer for one arrival of command, counting it against `times`.
    std::optional<ScriptedAnswer> Take(std::string_view command);

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, ScriptedAnswer> m_answers;
};

} // namespace morvik::devserver
