/*
 * Exercises the credential store with its file backend, in a fresh temporary folder for each test.
 * Tests write through the store, then look at the result from three sides: the same instance, a
 * second instance on the same folder, and the file itself with its mode and content. Some tests
 * plant a damaged file or an unusable path first, to pin down that reads then give nothing while
 * failed writes return an error.
 */
#include "platform/CredentialStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace morvik::platform {
namespace {

namespace fs = std::filesystem;

// Gives 0 when the path cannot be examined, so a missing file fails a comparison with 0600. The
// mask drops the file-type bits and keeps the permission and set-id bits.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Writes by length in binary mode, so embedded NUL bytes reach the disk. The parent folder must
// already exist.
void WriteFile(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

class CredentialStoreFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, which matters because an empty
    // temporary path would make the store's folder a relative "data".
    void SetUp() override { ASSERT_FALSE(temp.path().empty()); }

    // Declaration order matters: folder is built from temp, and store from folder.
    test::TempDir temp;
    fs::path folder = temp.path() / "data";
    CredentialStore store{folder, CredentialStore::Backend::File};
};

TEST_F(CredentialStoreFileTest, SetReadOverwriteDelete) {
    EXPECT_EQ(store.ActiveBackend(), CredentialStore::Backend::File);
    EXPECT_EQ(store.Get("password"), std::nullopt);

    ASSERT_TRUE(store.Set("password", "first").ok());
    // Quotes, a backslash and non-ASCII text must survive the JSON escaping.
    ASSERT_TRUE(store.Set("token", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \"quoted\" \\ end").ok());
    EXPECT_EQ(store.Get("password"), "first");

    ASSERT_TRUE(store.Set("password", "second").ok());
    EXPECT_EQ(store.Get("password"), "second");
    EXPECT_EQ(store.Get("token"), "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \"quoted\" \\ end");

    ASSERT_TRUE(store.Delete("password").ok());
    EXPECT_EQ(store.Get("password"), std::nullopt);
    EXPECT_TRUE(store.Get("token").has_value());
    EXPECT_TRUE(store.Delete("password").ok()) << "deleting what is gone is not an error";
}

TEST_F(CredentialStoreFileTest, SurvivesANewInstanceOnTheSameFolder) {
    ASSERT_TRUE(store.Set("password", "kept").ok());
    CredentialStore later(folder, CredentialStore::Backend::File);
    EXPECT_EQ(later.Get("password"), "kept");
    ASSERT_TRUE(later.Delete("password").ok());
    // The first instance must notice a deletion made through the second, so it may not answer from
    // a remembered value.
    EXPECT_EQ(store.Get("password"), std::nullopt);
}

TEST_F(CredentialStoreFileTest, FileIsReadableByTheUserOnlyWhateverTheUmask) {
    // With a zero umask, the final mode depends on the store alone. The umask belongs to the whole
    // process, so the outcomes are kept in variables and asserted after it is restored; an ASSERT
    // in between would return early and leave it at zero.
    const mode_t previous = ::umask(0);
    const bool firstOk = store.Set("password", "one").ok();
    WriteFile(store.FilePath(), R"({"password": "loose"})");
    // Opens up the existing file, so the second Set must also tighten a loose mode and not just
    // create new files correctly.
    fs::permissions(store.FilePath(), fs::perms::all);
    const bool secondOk = store.Set("password", "two").ok();
    ::umask(previous);

    ASSERT_TRUE(firstOk);
    ASSERT_TRUE(secondOk);
    EXPECT_EQ(store.FilePath(), folder / "credentials.json");
    EXPECT_EQ(ModeOf(store.FilePath()), 0600u);
    EXPECT_EQ(store.Get("password"), "two");
    // Nothing but the store's file is left behind (no temporary files).
    std::vector<fs::path> entries(fs::directory_iterator(folder), fs::directory_iterator{});
    EXPECT_EQ(entries, std::vector<fs::path>{store.FilePath()});
}

TEST_F(CredentialStoreFileTest, CorruptFileReadsAsEmptyAndIsReplacedOnWrite) {
    const std::string_view corrupt[] = {
        "",
        "{",
        "not json at all",
        R"(["password", "x"])",
        R"({"password": 5, "other": ["x"]})",
        std::string_view("\xFF\xFE\x00{", 4),
        R"({"password": "bad utf-8 \xC3"})",
    };
    // Nothing has been stored yet, so the folder may not exist, and WriteFile does not create it.
    fs::create_directories(folder);
    for (std::string_view content : corrupt) {
        SCOPED_TRACE(std::string(content));
        WriteFile(store.FilePath(), content);
        EXPECT_EQ(store.Get("password"), std::nullopt);
        ASSERT_TRUE(store.Set("password", "fresh").ok());
        EXPECT_EQ(CredentialStore(folder, CredentialStore::Backend::File).Get("password"), "fresh");
    }

    // A folder where the file should be, and an oversized file, read as empty too.
    WriteFile(store.FilePath(), R"({"password": ")" + std::string(2 << 20, 'x') + R"("})");
    // The secret is 2 << 20 = 2097152 characters inside otherwise well-formed JSON, so only the
    // size can make this read as empty.
    EXPECT_EQ(store.Get("password"), std::nullopt);
    fs::remove(store.FilePath());
    fs::create_directory(store.FilePath());
    EXPECT_EQ(store.Get("password"), std::nullopt);
    // A folder in the way is reported as an error, unlike a corrupt file, which gets replaced.
    EXPECT_FALSE(store.Set("password", "x").ok());
}

TEST_F(CredentialStoreFileTest, RefusesNamesAndSecretsThatAreNotText) {
    struct Case {
        std::string_view name;
        std::string_view secret;
    };
    // The explicit lengths keep the embedded NUL bytes; a view made from the bare literal would
    // end at the first one and look valid.
    const Case cases[] = {
        {"", "secret"},       {"password", std::string_view("a\0b", 3)},
        {"password", "\xC3"}, {std::string_view("na\0me", 5), "secret"},
        {"\xFF", "secret"},
    };
    for (const Case& c : cases) {
        auto stored = store.Set(c.name, c.secret);
        ASSERT_FALSE(stored.ok());
        EXPECT_EQ(stored.error().rfind("CredentialStore: ", 0), 0u) << stored.error();
        EXPECT_EQ(store.Get(c.name), std::nullopt);
    }
    EXPECT_FALSE(fs::exists(store.FilePath()));
    EXPECT_FALSE(store.Delete("").ok());
}

TEST_F(CredentialStoreFileTest, FolderThatCannotBeMadeIsAnError) {
    // A plain file as the parent blocks folder creation even for root, which a permission-based
    // setup would not.
    WriteFile(temp.path() / "plain-file", "x");
    CredentialStore blocked(temp.path() / "plain-file" / "data", CredentialStore::Backend::File);
    auto stored = blocked.Set("password", "hunter2-secret");
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().rfind("CredentialStore: cannot create folder ", 0), 0u) << stored.error();
    EXPECT_EQ(stored.error().find("hunter2"), std::string::npos) << "an error must not carry the secret";
    EXPECT_EQ(blocked.Get("password"), std::nullopt);
}

} // namespace
} // namespace morvik::platform
