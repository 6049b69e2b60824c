// The `morvik` program: the desktop client. Options are parsed here; DesktopHost does the rest.
#include "desktop/lib/CommandLine.h"
#include "desktop/lib/DesktopHost.h"

#include <cstdio>

using namespace morvik;

int main(int argc, char** argv) {
    auto options = desktop::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fprintf(stderr, "morvik: %s\n", options.error().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(desktop::UsageText().c_str(), stdout);
        return 0;
    }
    desktop::DesktopHost host(std::move(options).value());
    return host.Run();
}
