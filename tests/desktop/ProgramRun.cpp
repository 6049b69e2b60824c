/*
 * Runs a program through the shell, with both output streams sent to files in the test's
 * directory, and hands back the exit status together with what those files hold.
 */
#include "tests/desktop/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace morvik::test {

namespace {

// Between single quotes the shell takes every character literally except the quote itself, so that
// one closes the string, adds an escaped quote and opens it again.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Outcome RunMorvik(const TempDir& dir, const std::vector<std::string>& prefix,
                  const std::vector<std::string>& args, std::chrono::seconds limit) {
    // The limit covers the prefix command too: `timeout` ends the run when it is reached and kills
    // it five seconds later if it still lives.
    std::string command =
        "cd " + Quote(dir.path().string()) + " && timeout -k 5 " + std::to_string(limit.count());
    for (const auto& part : prefix)
        command += " " + Quote(part);
    command += " " + Quote(MORVIK_PROGRAM);
    for (const auto& arg : args)
        command += " " + Quote(arg);
    command += " >" + Quote((dir / "out.txt").string()) + " 2>" + Quote((dir / "err.txt").string());
    int raw = std::system(command.c_str());
    Outcome outcome;
    // std::system returns a wait status, not an exit code; -1 stands for a shell that did not exit
    // normally.
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.out = ReadFile(dir / "out.txt");
    outcome.err = ReadFile(dir / "err.txt");
    return outcome;
}

Result<platform::DecodedImage> DecodeFile(const std::filesystem::path& file) {
    std::string bytes = ReadFile(file);
    return platform::DecodeImage(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace morvik::test
