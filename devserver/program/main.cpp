// The morvik-devserver program: the local content, menu and game servers until SIGTERM.
#include "devserver/CommandLine.h"
#include "devserver/DevServer.h"

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

using namespace morvik;

// Exit codes: 2 for a bad command line, 1 when the servers fail to start, 0 after help or a normal
// stop.
int main(int argc, char** argv) {
    auto options = devserver::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "morvik-devserver: %s\n", options.error().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(devserver::CommandLine::Usage().c_str(), stdout);
        return 0;
    }

    // Blocked before any thread starts, so every thread inherits the mask and only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::ofstream logFile;
    if (!options->server.dataDir.empty()) {
        // A failure is not reported here; the log file then does not open and lines go to stderr.
        std::error_code ec;
        std::filesystem::create_directories(options->server.dataDir, ec);
        logFile.open(options->server.dataDir / "devserver.log", std::ios::app);
    }
    // The callback refers to logFile, which is declared before server and therefore outlives it.
    options->server.log = [&logFile](std::string_view line) {
        std::ostream& out = logFile.is_open() ? static_cast<std::ostream&>(logFile) : std::cerr;
        out << line << '\n';
        out.flush();
    };

    auto server = devserver::DevServer::Start(std::move(options->server));
    if (!server) {
        std::fprintf(stderr, "morvik-devserver: %s\n", server.error().c_str());
        return 1;
    }
    // One JSON line on stdout tells a parent process the ports. It is printed only after a
    // successful start, and flushed because piped output is buffered.
    std::printf("{\"http\": %u, \"menu\": %u, \"game\": %u}\n", unsigned{(*server)->HttpPort()},
                unsigned{(*server)->MenuPort()}, unsigned{(*server)->GamePort()});
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Destroys the server while the log is still open, so lines written during shutdown are kept.
    server->reset();
    return 0;
}
