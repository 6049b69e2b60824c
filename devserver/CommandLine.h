#pragma once
// The options of the morvik-devserver program. Parsing never exits: a bad option is an error value
// that main() prints as one line.

#include "devserver/DevServerOptions.h"
#include "platform/Result.h"

#include <string>
#include <vector>

namespace morvik::devserver {

struct ProgramOptions {
    DevServerOptions server; // with the program's defaults: the source tree's content, a search delay
    bool help = false;
};

class CommandLine {
public:
    static Result<ProgramOptions> Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

} // namespace morvik::devserver
