// Which backend the store picks, against real D-Bus session buses started here: one with nothing on it,
// and one with GNOME Keyring as the Secret Service. Each skips when its program is not installed.

#include "platform/CredentialStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace morvik::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

#if defined(__SANITIZE_THREAD__)
constexpr bool kThreadSanitizer = true;
#elif defined(__has_feature)
constexpr bool kThreadSanitizer = __has_feature(thread_sanitizer);
#else
constexpr bool kThreadSanitizer = false;
#endif

// A program started with pipes on its standard input and output, stopped when this goes.
class Child {
public:
    // Null when the program is not installed or cannot be started.
    static std::unique_ptr<Child> Start(const std::vector<std::string>& argv,
                                        const std::vector<std::string>& extraEnv) {
        const fs::path program = FindProgram(argv.at(0));
        if (program.empty())
            return nullptr;
        // Everything the child needs is built before fork: after it only async-signal-safe calls.
        std::vector<std::string> env = extraEnv;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            std::string_view line(*entry);
            const auto key = line.substr(0, line.find('=') + 1);
            bool overridden = false;
            for (const auto& extra : extraEnv)
                overridden = overridden || extra.starts_with(key);
            if (!overridden)
                env.emplace_back(line);
        }
        std::vector<char*> envp;
        for (auto& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = argv;
        std::vector<char*> argp;
        for (auto& arg : args)
            argp.push_back(arg.data());
        argp.push_back(nullptr);

        int toChild[2];
        int fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0)
            return nullptr;
        if (::pipe2(fromChild, O_CLOEXEC) != 0) {
            ::close(toChild[0]);
            ::close(toChild[1]);
            return nullptr;
        }
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Dies with the test even when the test dies first (a sanitizer stop, a crash).
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(127);
            ::dup2(toChild[0], STDIN_FILENO);
            ::dup2(fromChild[1], STDOUT_FILENO);
            // Their complaints (fd limits, keyring notices) say nothing about our code.
            const int devNull = ::open("/dev/null", O_WRONLY);
            ::dup2(devNull, STDERR_FILENO);
            // Nothing else inherited: a daemon holding the death test's pipe would keep its parent waiting.
            ::close_range(STDERR_FILENO + 1, ~0U, 0);
            ::execve(program.c_str(), argp.data(), envp.data());
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        if (pid < 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            return nullptr;
        }
        return std::make_unique<Child>(pid, toChild[1], fromChild[0]);
    }

    // The program's path on PATH, or empty.
    static fs::path FindProgram(std::string_view name) {
        const char* path = std::getenv("PATH");
        std::string_view folders = path != nullptr ? path : "";
        while (!folders.empty()) {
            const auto colon = folders.find(':');
            fs::path candidate = fs::path(folders.substr(0, colon)) / name;
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
        }
        return {};
    }

    Child(pid_t pid, int input, int output) : m_pid(pid), m_input(input), m_output(output) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        CloseInput();
        ::close(m_output);
        ::kill(m_pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                return;
            std::this_thread::sleep_for(20ms);
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }

    void Write(std::string_view text) {
        if (m_input >= 0 && ::write(m_input, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            ADD_FAILURE() << "cannot write to the child";
    }
    void CloseInput() {
        if (m_input >= 0)
            ::close(m_input);
        m_input = -1;
    }

    // One line of its output, or nothing if none came in time.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        std::string line;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{m_output, POLLIN, 0};
            if (::poll(&ready, 1, 50) <= 0)
                continue;
            char c = 0;
            if (::read(m_output, &c, 1) != 1)
                return std::nullopt;
            if (c == '\n')
                return line;
            line += c;
        }
        return std::nullopt;
    }

private:
    pid_t m_pid;
    int m_input;
    int m_output;
};

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A session bus of our own that starts no services on demand, so nothing on the machine answers on it
// unless a scenario starts it. It is the process's session bus while it lives.
class PrivateBus {
public:
    PrivateBus() {
        if (temp.path().empty()) {
            failure = "no temporary folder";
            return;
        }
        const fs::path config = temp.path() / "bus.conf";
        std::ofstream(config)
            << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type>\n"
            << "<listen>unix:path=" << (temp.path() / "bus").string() << "</listen>\n"
            << "<auth>EXTERNAL</auth>\n"
               "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
               "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
        daemon = Child::Start(
            {"dbus-daemon", "--config-file=" + config.string(), "--nofork", "--print-address"}, {});
        auto line = daemon != nullptr ? daemon->ReadLine(5s) : std::nullopt;
        if (!line) {
            failure = "dbus-daemon did not start";
            return;
        }
        address = *line;
        env = std::make_unique<ScopedEnv>("DBUS_SESSION_BUS_ADDRESS", address.c_str());
    }

    test::TempDir temp;
    std::unique_ptr<Child> daemon;
    std::string address;
    std::unique_ptr<ScopedEnv> env;
    std::string failure;
};

// GDBus and libsecret keep their bus connection for the whole process, and a closed one is not
// replaced, so each scenario with a bus runs in a fresh process: a death test that must exit with 0.
// A scenario returns its first failure, or nothing.
[[noreturn]] void ExitWith(const std::string& failure) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::_Exit(failure.empty() ? 0 : 1);
}

std::string BusWithoutSecretService() {
    PrivateBus bus;
    if (!bus.failure.empty())
        return bus.failure;
    CredentialStore store(bus.temp.path() / "data", CredentialStore::Backend::Automatic);
    if (store.ActiveBackend() != CredentialStore::Backend::File)
        return "chose the Secret Service on a bus that has none";
    if (!store.Set("password", "p").ok() || store.Get("password") != "p")
        return "the file backend did not keep the secret";
    return {};
}

std::string RunningSecretService() {
    PrivateBus bus;
    if (!bus.failure.empty())
        return bus.failure;
    const fs::path home = bus.temp.path() / "home";
    const fs::path runtime = bus.temp.path() / "run";
    const fs::path data = bus.temp.path() / "data";
    fs::create_directories(home);
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    // Its own home and runtime folder, so that it never touches the keyrings of whoever runs the tests.
    auto keyring = Child::Start({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
                                {"DBUS_SESSION_BUS_ADDRESS=" + bus.address, "HOME=" + home.string(),
                                 "XDG_DATA_HOME=" + (home / "data").string(),
                                 "XDG_CONFIG_HOME=" + (home / "config").string(),
                                 "XDG_RUNTIME_DIR=" + runtime.string(), "DISPLAY=", "WAYLAND_DISPLAY="});
    if (keyring == nullptr)
        return "gnome-keyring-daemon did not start";
    keyring->Write("test-keyring-password");
    keyring->CloseInput();

    // The daemon takes a moment to own its bus name; each probe is bounded.
    std::unique_ptr<CredentialStore> store;
    for (int attempt = 0; attempt < 50; ++attempt) {
        store = std::make_unique<CredentialStore>(data, CredentialStore::Backend::Automatic);
        if (store->ActiveBackend() == CredentialStore::Backend::SecretService)
            break;
        std::this_thread::sleep_for(100ms);
    }
    if (store->ActiveBackend() != CredentialStore::Backend::SecretService)
        return "did not choose the running Secret Service";

    const std::string persian = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
    if (store->Get("password") != std::nullopt)
        return "a fresh keyring already had the password";
    for (const std::string& secret : {std::string("first"), persian}) {
        if (auto stored = store->Set("password", secret); !stored.ok())
            return "Set failed: " + stored.error();
    }
    if (!store->Set("token", "t").ok())
        return "Set of a second name failed";
    if (store->Get("password") != persian)
        return "overwriting did not keep the last secret";

    CredentialStore later(data, CredentialStore::Backend::SecretService);
    if (later.Get("password") != persian)
        return "a new instance does not see the secret";
    if (auto deleted = later.Delete("password"); !deleted.ok())
        return "Delete failed: " + deleted.error();
    if (store->Get("password") != std::nullopt || store->Get("token") != "t")
        return "Delete removed the wrong secrets";
    if (!store->Delete("password").ok())
        return "deleting what is gone failed";
    if (fs::exists(store->FilePath()))
        return "a secret went to the file while the service runs";
    return {};
}

TEST(CredentialStoreBackendTest, NoSessionBusMeansTheFile) {
    test::TempDir temp;
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    CredentialStore store(temp.path(), CredentialStore::Backend::Automatic);
    EXPECT_EQ(store.ActiveBackend(), CredentialStore::Backend::File);
    ASSERT_TRUE(store.Set("password", "p").ok());
    EXPECT_TRUE(fs::exists(store.FilePath()));
}

class CredentialStoreBusDeathTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (kThreadSanitizer)
            GTEST_SKIP()
                << "GLib's D-Bus threads are not built for ThreadSanitizer, which reports their internals";
        if (Child::FindProgram("dbus-daemon").empty())
            GTEST_SKIP() << "dbus-daemon is not installed";
    }
};

TEST_F(CredentialStoreBusDeathTest, BusWithoutSecretServiceMeansTheFile) {
    EXPECT_EXIT(ExitWith(BusWithoutSecretService()), ::testing::ExitedWithCode(0), "");
}

TEST_F(CredentialStoreBusDeathTest, RunningSecretServiceHoldsTheSecrets) {
    if (Child::FindProgram("gnome-keyring-daemon").empty())
        GTEST_SKIP() << "gnome-keyring-daemon is not installed";
    EXPECT_EXIT(ExitWith(RunningSecretService()), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace morvik::platform
