/*
 * Keeps at most one scripted answer per command behind a mutex, so a test can change the script
 * while lines are being handled.
 */
#include "devserver/LineScript.h"

namespace morvik::devserver {

void LineScript::Set(std::string command, ScriptedAnswer answer) {
    std::lock_guard lock(m_mutex);
    m_answers.insert_or_assign(std::move(command), std::move(answer));
}

void LineScript::Clear(std::string_view command) {
    std::lock_guard lock(m_mutex);
    m_answers.erase(std::string(command));
}

void LineScript::ClearAll() {
    std::lock_guard lock(m_mutex);
    m_answers.clear();
}

std::optional<ScriptedAnswer> LineScript::Take(std::string_view command) {
    std::lock_guard lock(m_mutex);
    const auto found = m_answers.find(std::string(command));
    if (found == m_answers.end())
        return std::nullopt;
    // Copied first, because the erase below destroys the stored answer.
    ScriptedAnswer answer = found->second;
    // With times at 2, the first arrival leaves 1 and the second removes the entry. A 0 matches
    // neither branch, so the answer stays.
    if (found->second.times == 1)
        m_answers.erase(found);
    else if (found->second.times > 1)
        --found->second.times;
    return answer;
}

} // namespace morvik::devserver
