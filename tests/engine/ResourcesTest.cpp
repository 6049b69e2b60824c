/*
 * Checks how resource names are resolved to files under a root folder. The fixture builds a small
 * tree in a temporary directory, with a file outside the root and a link to it inside, and points
 * the static root there. Tests then look names up through the loading, existence and path calls,
 * which must agree on what is found, missing or refused.
 */
#include "engine/Resources.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace morvik;
using engine::Resources;
namespace fs = std::filesystem;

namespace {

// The length is explicit because the data contains zero bytes.
const std::string kBinary("\x89PNG\r\n\x1a\n\0\0\xff", 11);

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp / "resources";
        temp.Write("resources/Items/items.json", R"({"items": ["کلاه"]})");
        temp.Write("resources/Sprites/logo.png", kBinary);
        temp.Write("secret.txt", "outside");
        // The link's own path lies inside the root, but its target does not.
        fs::create_symlink(temp / "secret.txt", root / "leak.txt");
        Resources::SetRoot(root);
    }
    void TearDown() override { Resources::SetRoot(defaultRoot); }

    test::TempDir temp;
    fs::path root;
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can put
    // the original back for later tests.
    fs::path defaultRoot = Resources::Root();
};

TEST_F(ResourcesTest, LoadsByRelativeName) {
    EXPECT_EQ(Resources::LoadText("Items/items.json"), R"({"items": ["کلاه"]})");
    auto bytes = Resources::LoadBytes("Sprites/logo.png");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), kBinary);
    EXPECT_TRUE(Resources::Exists("Items/items.json"));
    // Going up is allowed as long as the result stays under the root, and the returned path has
    // the detour removed.
    auto path = Resources::Path("Items/../Items/items.json");
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(*path, root / "Items/items.json");
}

TEST_F(ResourcesTest, MissingAndFoldersAreNotResources) {
    for (const char* name : {"Items/none.json", "Items", "Nothing/here.png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_FALSE(Resources::LoadBytes(name));
        EXPECT_FALSE(Resources::LoadText(name));
        EXPECT_FALSE(Resources::Path(name));
    }
}

TEST_F(ResourcesTest, NamesLeavingTheFolderAreRefusedAndLogged) {
    // These leave in different ways: climbing out directly, climbing out after entering a folder,
    // an absolute path, which would replace the root when joined to it, and a link that is caught
    // only by resolving it.
    for (const char* name : {"../secret.txt", "Items/../../secret.txt", "/etc/passwd", "leak.txt", ""}) {
        SCOPED_TRACE(name);
        // A new capture per name ties the warning to that name.
        test::LogCapture log;
        EXPECT_FALSE(Resources::Exists(name));
        EXPECT_FALSE(Resources::LoadText(name));
        auto path = Resources::Path(name);
        ASSERT_FALSE(path);
        EXPECT_EQ(path.error().rfind("Resources: refused path", 0), 0u) << path.error();
        EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Resources: refused path"));
    }
}

TEST_F(ResourcesTest, ANameWithoutItsExtensionFindsTheFile) {
    temp.Write("resources/Texts/note", "exact");
    temp.Write("resources/Texts/note.json", "implied");
    temp.Write("resources/Texts/both.txt", "text");
    temp.Write("resources/Texts/both.png", "picture");
    EXPECT_EQ(Resources::LoadText("Items/items"), R"({"items": ["کلاه"]})");
    EXPECT_TRUE(Resources::Exists("Sprites/logo"));
    // An exact match wins over adding an extension, so note.json is not read here.
    EXPECT_EQ(Resources::LoadText("Texts/note"), "exact");
    EXPECT_EQ(Resources::LoadText("Texts/both"), "text");
    // Only a name without any extension gets one added.
    EXPECT_FALSE(Resources::Exists("Texts/both.tx"));
    // A folder does not count as a match, and no file called Items with an extension exists.
    EXPECT_FALSE(Resources::Exists("Items"));
    EXPECT_FALSE(Resources::Exists("Items/none"));
}

TEST(ResourcesDefault, RootIsTheBuiltInFolder) {
    EXPECT_EQ(Resources::Root(), fs::path(MORVIK_RESOURCES_DIR));
}

} // namespace
