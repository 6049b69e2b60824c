// The morvik-devserver program as a child process: its JSON line, its answers, SIGTERM, bad options.
#include "devserver/DevServerOptions.h"
#include "net/MessageLine.h"
#include "tests/devserver/TestWsClient.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The test's own environment, passed to posix_spawn so that the child inherits it.
extern char** environ;

namespace morvik::devserver::test {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Upper limit for one wait, not a delay: the waits return as soon as they have their answer.
constexpr auto kWait = 10s;

// One child with its standard output and error on pipes; killed and reaped if the test leaves early.
class Child {
public:
    // Starts the program with args after its own path. When a pipe or the spawn fails, m_pid is -1
    // and Started() is false, so a test asserts Started() before it uses the child.
    explicit Child(const std::vector<std::string>& args) {
        int out[2];
        int err[2];
        // Close-on-exec keeps the original pipe ends out of the child. The copies that adddup2
        // makes on descriptors 1 and 2 do not carry the flag, so they survive the exec.
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        std::vector<std::string> argv = {MORVIK_DEVSERVER_PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> pointers;
        // The pointers refer into argv's strings, so they are collected only once argv has its
        // final size. posix_spawn needs the closing null pointer to find the end.
        for (auto& arg : argv)
            pointers.push_back(arg.data());
        pointers.push_back(nullptr);
        if (posix_spawn(&m_pid, pointers[0], &actions, nullptr, pointers.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its write ends. While one stayed open, reading would never report
        // end of file after the child has exited.
        close(out[1]);
        close(err[1]);
        m_out = out[0];
        m_err = err[0];
    }
    ~Child() {
        // An unset m_status means the child has not been reaped, so its pid still belongs to it.
        // Once Wait has reaped it, the system may give that number to another process, and it must
        // not be signalled.
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
        close(m_err);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return m_pid > 0; }
    // Only for a started child: kill treats a pid of -1 as a broadcast, not as an error.
    void Signal(int signal) const { kill(m_pid, signal); }

    // One line of standard output, waiting at most timeout.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
        return ReadLineFrom(m_out, m_outBuffer, timeout);
    }
    // The timeout applies to each line anew, not to the whole. Reading ends at end of file or
    // after a silence of that length; a last line without a newline gets one here.
    std::string ReadAllErrors(std::chrono::milliseconds timeout) {
        std::string all;
        while (auto line = ReadLineFrom(m_err, m_errBuffer, timeout))
            all += *line + "\n";
        return all;
    }

    // The exit status once the child has ended, waiting at most timeout.
    std::optional<int> Wait(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!m_status && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            // WNOHANG makes this a poll, repeated every 10 ms. A child can be reaped only once, so
            // the status is kept and later calls return it at once. It is the raw wait status, to
            // be read with WIFEXITED and WEXITSTATUS.
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = status;
            else
                std::this_thread::sleep_for(10ms);
        }
        return m_status;
    }

private:
    // Bytes read past the newline stay in buffer for the next call: after a chunk "a\nb" the call
    // returns "a" and leaves "b". Each descriptor therefore needs a buffer of its own.
    static std::optional<std::string> ReadLineFrom(int fd, std::string& buffer,
                                                   std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // The buffer is searched before the clock is looked at, so a line that has already
            // arrived is returned even when no time is left.
            if (const auto end = buffer.find('\n'); end != std::string::npos) {
                std::string line = buffer.substr(0, end);
                buffer.erase(0, end + 1);
                return line;
            }
            // Worked out again on each round, so output that trickles in without a newline cannot
            // stretch the wait beyond the deadline.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{fd, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char chunk[4096];
            const ssize_t got = read(fd, chunk, sizeof chunk);
            // At end of file or on a read error, an unfinished last line is handed out once. The
            // exchange empties the buffer, so the next call returns nothing.
            if (got <= 0)
                return buffer.empty() ? std::nullopt : std::optional<std::string>(std::exchange(buffer, {}));
            buffer.append(chunk, static_cast<size_t>(got));
        }
    }

    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    std::string m_outBuffer;
    std::string m_errBuffer;
    // Set once the child has been reaped; until then the destructor has to kill it.
    std::optional<int> m_status;
};

TEST(DevServerProgramTest, PrintsItsPortsAnswersAndStopsCleanlyOnSigterm) {
    // Declared before the child and so destroyed after it, when the process no longer uses the
    // directory.
    morvik::test::TempDir data;
    Child child({"--data", data.path().string(), "--socket-password", "pw-x", "--game-port=0"});
    ASSERT_TRUE(child.Started());
    const auto line = child.ReadLine(kWait);
    ASSERT_TRUE(line) << child.ReadAllErrors(100ms);
    // With exceptions turned off, bad JSON gives a discarded value, which fails the is_object
    // check below and prints the line.
    const auto ports = nlohmann::json::parse(*line, nullptr, false);
    ASSERT_TRUE(ports.is_object()) << *line;
    EXPECT_EQ(ports.size(), 3u) << *line;
    for (const char* key : {"http", "menu", "game"})
        ASSERT_TRUE(ports.contains(key) && ports[key].is_number_unsigned() && ports[key] > 0) << *line;

    // The client derives its key from the same password as the command line, so a readable "Pong"
    // also shows that the option reached this server.
    TestWsClient menu(ports["menu"].get<uint16_t>(), "pw-x");
    menu.Send("Ping");
    EXPECT_EQ(menu.Receive(), "Pong");
    TestWsClient game(ports["game"].get<uint16_t>(), "pw-x");
    game.Send("Ping");
    EXPECT_EQ(game.Receive(), "Pong");

    // Both clients are still connected here, so the clean exit has to happen with open
    // connections.
    child.Signal(SIGTERM);
    const auto status = child.Wait(kWait);
    ASSERT_TRUE(status) << "still running after SIGTERM";
    // The exit code has a meaning only if the process ended by itself; death by a signal would
    // fail here first.
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(menu.WaitClosed());
    EXPECT_TRUE(std::filesystem::exists(data / "accounts.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(data / "devserver.log"));
}

TEST(DevServerProgramTest, WithTlsWritesTheCertificateAndServesWss) {
    morvik::test::TempDir data;
    Child child({"--data", data.path().string(), "--tls"});
    ASSERT_TRUE(child.Started());
    const auto line = child.ReadLine(kWait);
    ASSERT_TRUE(line) << child.ReadAllErrors(100ms);
    const auto ports = nlohmann::json::parse(*line, nullptr, false);
    ASSERT_TRUE(ports.is_object() && ports.contains("menu")) << *line;
    // Checked right after the ports line, so the files have to be written before the program
    // prints it.
    for (const char* file : {"ca.pem", "cert.pem", "key.pem"})
        EXPECT_TRUE(std::filesystem::exists(data / file)) << file;
    std::ifstream in(data / "ca.pem");
    const std::string ca{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A non-empty certificate makes the client use wss and verify the server against it. No
    // password was given to the program, so the client takes the default from the options.
    TestWsClient menu(ports["menu"].get<uint16_t>(), DevServerOptions{}.socketPassword, ca);
    menu.Send("CanIPlay");
    EXPECT_EQ(menu.Receive(), "YouCanPlay");
    child.Signal(SIGTERM);
    const auto status = child.Wait(kWait);
    ASSERT_TRUE(status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
}

// --seed and --speed reach the matches: a whole match at a thousandth of the speed, played the same twice.
TEST(DevServerProgramTest, ASeedAndASpeedReplayAQuickMatch) {
    std::vector<std::vector<std::string>> runs;
    // Each run has its own process, so equal output cannot come from state left over by the first
    // match.
    for (int run = 0; run < 2; ++run) {
        Child child({"--seed", "11", "--speed", "0.001", "--seats", "1"});
        ASSERT_TRUE(child.Started());
        const auto line = child.ReadLine(kWait);
        ASSERT_TRUE(line) << child.ReadAllErrors(100ms);
        const auto ports = nlohmann::json::parse(*line, nullptr, false);
        ASSERT_TRUE(ports.is_object() && ports.contains("game")) << *line;
        TestWsClient game(ports["game"].get<uint16_t>(), DevServerOptions{}.socketPassword);
        game.Send(net::Join("Connect2Game", {"77", "g"}));
        runs.push_back(game.ReceiveThrough("ExitGame"));
        // ReceiveThrough returns an empty list when "ExitGame" does not come. Without this check
        // two failed runs would compare as equal.
        ASSERT_FALSE(runs.back().empty()) << "the match runs to its end";
        child.Signal(SIGTERM);
        ASSERT_TRUE(child.Wait(kWait));
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST(DevServerProgramTest, BadOptionsExitNonZeroWithOneLine) {
    // An unknown name, a port above 65535, a missing value, a negative port and a value for
    // --help. Plain --tls is refused here, while the TLS test passes it together with --data and
    // gets a running server.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"}, {"--http-port", "70000"}, {"--menu-port"},
        {"--tls"},   {"--game-port", "-1"},    {"--help=1"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        Child child(args);
        ASSERT_TRUE(child.Started());
        const auto status = child.Wait(kWait);
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFEXITED(*status));
        EXPECT_NE(WEXITSTATUS(*status), 0);
        // What the child wrote stays in the pipe after its exit, so it can be read now, and end of
        // file ends the reading without using up the second.
        const std::string errors = child.ReadAllErrors(1s);
        EXPECT_THAT(errors, StartsWith("morvik-devserver: "));
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        EXPECT_FALSE(child.ReadLine(100ms)) << "nothing on standard output";
    }
    // Help is the opposite case: asked for, it goes to standard output and exits with zero.
    Child help({"--help"});
    ASSERT_TRUE(help.Started());
    const auto status = help.Wait(kWait);
    ASSERT_TRUE(status);
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_THAT(help.ReadLine(1s).value_or(""), HasSubstr("usage: morvik-devserver"));
}

} // namespace
} // namespace morvik::devserver::test
