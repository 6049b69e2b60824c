/*
 * Passes log lines to the sink one at a time and cuts message lines down to a loggable form.
 */
#include "devserver/ServerLog.h"

#include "net/MessageLine.h"

namespace morvik::devserver {

void ServerLog::Write(std::string_view line) {
    std::lock_guard lock(m_mutex);
    // The sink runs under the lock, so it must not call Write itself.
    if (m_sink)
        m_sink(line);
}

std::string ServerLog::LineText(std::string_view line) {
    const std::string_view command = net::CommandOf(line);
    if (net::IsCredentialCommand(command))
        return std::string(command);
    std::string text = net::ReceivedLogForm(line);
    constexpr std::string_view kPrefix = "Received: ";
    return text.substr(text.starts_with(kPrefix) ? kPrefix.size() : 0);
}

} // namespace morvik::devserver
