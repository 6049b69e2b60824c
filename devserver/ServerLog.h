#pragma once
// The local servers' own log: one line per event, handed to a sink (a file, standard error, a test's
// list) under a lock, so any thread may write. Without a sink nothing is written. Lines that carry a
// password or a code are written by their command only (see LineText).

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace morvik::devserver {

class ServerLog {
public:
    using Sink = std::function<void(std::string_view line)>;

    explicit ServerLog(Sink sink = {}) : m_sink(std::move(sink)) {}
    ServerLog(const ServerLog&) = delete;
    ServerLog& operator=(const ServerLog&) = delete;

    void Write(std::string_view line);
    // A message line as it may be logged: its log form, or its command alone for credential commands.
    static std::string LineText(std::string_view line);

private:
    std::mutex m_mutex;
    Sink m_sink;
};

} // namespace morvik::devserver
