#pragma once
// LogSetup: switches the engine log on as `--log-level` and `--log-file` ask, and owns the log file
// for as long as the log writes to it. Without either option the log stays off. Main thread only.

#include "desktop/lib/CommandLine.h"
#include "platform/Result.h"

#include <fstream>

namespace morvik::desktop {

class LogSetup {
public:
    LogSetup() = default;
    LogSetup(const LogSetup&) = delete;
    LogSetup& operator=(const LogSetup&) = delete;
    // Gives the log back its default sink before the file closes.
    ~LogSetup();

    // Fails with "LogSetup: ..." when the log file cannot be opened.
    Result<void> Apply(const Options& options);

private:
    std::ofstream m_file;
    bool m_sinkSet = false;
    bool m_held = false;
};

} // namespace morvik::desktop
