#pragma once
// A local server's log kept for a test, from any thread, to read the codes the server would have sent
// by text message or e-mail ("menu: code for TO: CODE").

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::test {

class CodeLog {
public:
    // The sink to hand the server; it must not outlive this log.
    std::function<void(std::string_view)> Sink() {
        return [this](std::string_view line) {
            std::lock_guard lock(m_mutex);
            m_lines.emplace_back(line);
        };
    }
    // The last code for `to`; empty when none was written.
    std::string CodeFor(const std::string& to) const {
        const std::string prefix = "menu: code for " + to + ": ";
        std::lock_guard lock(m_mutex);
        for (auto line = m_lines.rbegin(); line != m_lines.rend(); ++line)
            if (line->starts_with(prefix))
                return line->substr(prefix.size());
        return {};
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace morvik::test
