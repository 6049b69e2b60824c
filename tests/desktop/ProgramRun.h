#pragma once
// Running the real `morvik` program from a test, as scripts and people do, and reading what it wrote.

#include "platform/ImageCodec.h"
#include "platform/Result.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace morvik::test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::filesystem::path& file);
// Runs in `dir` (its out.txt and err.txt keep the output); `prefix` runs before the program
// (xvfb-run); a time limit makes sure no run outlives the test.
Outcome RunMorvik(const TempDir& dir, const std::vector<std::string>& prefix,
                  const std::vector<std::string>& args,
                  std::chrono::seconds limit = std::chrono::seconds(60));
Result<platform::DecodedImage> DecodeFile(const std::filesystem::path& file);

} // namespace morvik::test
