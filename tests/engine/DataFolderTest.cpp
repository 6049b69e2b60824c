/*
 * Checks which relative paths the data folder turns into real ones and which it refuses, how it
 * reports a refusal, and where the folder lies by default. The fixture builds a temporary root
 * with links that stay inside, lead outside, dangle or loop, next to a folder that must stay out
 * of reach. The tests on plain names and on the default location need no files, and the latter
 * changes environment variables for one scope at a time.
 */
#include "engine/DataFolder.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using namespace morvik;
using engine::DataFolder;
namespace fs = std::filesystem;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp / "data";
        // Makes the folder too, which the links below need. The root is a static setting, so each
        // test sets it again.
        DataFolder::SetRoot(root);
        temp.Write("outside/passwd", "secret");
        temp.Write("data/sub/file", "inside");
        fs::create_directory_symlink(temp / "outside", root / "out");
        fs::create_directory_symlink(root / "sub", root / "in");
        // Leads to the folder above root, so up/data/x would land back inside root; it is refused
        // all the same for having left it.
        fs::create_directory_symlink("..", root / "up");
        fs::create_symlink(temp / "outside" / "passwd", root / "passwd");
        fs::create_symlink(temp / "nowhere", root / "dangling");
        // Points at itself, so following it has no end.
        fs::create_symlink("loop", root / "loop");
    }

    test::TempDir temp;
    fs::path root;
};

TEST_F(DataFolderTest, ResolvesPathsInsideAndRefusesTheRest) {
    struct Case {
        std::string path;
        const char* resolved; // nullptr: refused
    };
    // Dots are worked out step by step: a/../b gives b, but sub/../../data/x is refused although
    // it would end inside, because it passes above the root on the way.
    const Case cases[] = {
        {"prefs.sqlite", "prefs.sqlite"},
        {"cache/images/a.png", "cache/images/a.png"},
        {"a/../b", "b"},
        {"./x", "x"},
        {"sub/file", "sub/file"},
        {"in/file", "in/file"}, // link inside pointing inside
        {"in/new/deeper", "in/new/deeper"},
        {"سلام/دنیا.txt", "سلام/دنیا.txt"},
        {"", nullptr},
        {"/etc/passwd", nullptr},
        {"../x", nullptr},
        {"..", nullptr},
        {".", nullptr},
        {"a/..", nullptr},
        {"a/../../x", nullptr},
        {"sub/../../data/x", nullptr},
        {"a//b", nullptr},
        {"a/", nullptr},
        {std::string("a\0b", 3), nullptr},
        {"out", nullptr}, // link inside pointing outside
        {"out/passwd", nullptr},
        {"sub/../out/passwd", nullptr},
        {"passwd", nullptr},    // file link pointing outside
        {"up/data/x", nullptr}, // relative link climbing out
        {"dangling/x", nullptr},
        {"loop", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("path \"" + c.path + "\"");
        auto resolved = DataFolder::Resolve(c.path);
        if (c.resolved) {
            ASSERT_TRUE(resolved) << resolved.error();
            EXPECT_EQ(*resolved, root / c.resolved);
        } else {
            ASSERT_FALSE(resolved);
            // Searching backwards from position 0 can match at the start alone, so this checks the
            // prefix.
            EXPECT_EQ(resolved.error().rfind("DataFolder: ", 0), 0u) << resolved.error();
        }
    }
}

TEST_F(DataFolderTest, RefusalSaysWhy) {
    EXPECT_NE(DataFolder::Resolve("../x").error().find("leaves the folder"), std::string::npos);
    EXPECT_NE(DataFolder::Resolve("/etc/passwd").error().find("absolute"), std::string::npos);
    EXPECT_NE(DataFolder::Resolve("out/passwd").error().find("symbolic link"), std::string::npos);
    // A NUL byte is shown, not allowed to cut the message short.
    EXPECT_NE(DataFolder::Resolve(std::string("a\0b", 3)).error().find("a\\0b"), std::string::npos);
}

TEST_F(DataFolderTest, SetRootMakesTheFolder) {
    DataFolder::SetRoot(temp / "deep" / "new" / "root");
    EXPECT_TRUE(fs::is_directory(temp / "deep" / "new" / "root"));
    EXPECT_EQ(DataFolder::Root(), temp / "deep" / "new" / "root");
}

// Three dots are an ordinary name while one or two are refused, and a backslash is refused like a
// slash.
TEST(DataFolderNames, PlainFileNames) {
    struct Case {
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"avatar_12.png", true}, {".hidden", true}, {"...", true},
        {"سلام.mp3", true},      {"", false},       {".", false},
        {"..", false},           {"a/b", false},    {"/abs", false},
        {"a\\b", false},         {"..\\x", false},  {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataFolder::IsPlainFileName(c.name), c.plain) << "name \"" << c.name << "\"";
}

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Kept as a pointer, so the name must outlive the object, as the literals used here do.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataFolderDefault, FollowsXdgDataHomeElseHome) {
    // Fixed for the whole test, so the expected paths do not depend on who runs it.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/xdg");
        EXPECT_EQ(DataFolder::DefaultRoot(), fs::path("/srv/xdg/morvik"));
    }
    {
        // A relative value is passed over and the home folder is used, as if the variable were
        // unset.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/xdg");
        EXPECT_EQ(DataFolder::DefaultRoot(), fs::path("/home/player/.local/share/morvik"));
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::DefaultRoot(), fs::path("/home/player/.local/share/morvik"));
}

} // namespace
