/*
 * Exercises a static key-value store backed by a SQLite file, both through its own calls and by
 * touching the file from outside with sqlite3. The store is shared by the whole process, so the
 * fixture closes it after each test and gives each test its own temporary file. Most checks follow
 * one path: set values, close, open the same file again and read back. Others damage, lock or
 * block the file and check that the store goes on working.
 */
#include "engine/Prefs.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

using namespace morvik;
using engine::LogLevel;
using engine::Prefs;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    // Binary mode keeps the bytes unchanged, which the comparison of damaged files relies on.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs SQL on a file through a second connection, as another program would.
void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves this helper but not the calling test.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

class PrefsTest : public ::testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }

    // Closes before opening, so what is read afterwards comes from the file and not from values
    // still in memory.
    void Reopen() {
        Prefs::Close();
        auto opened = Prefs::Open(file);
        ASSERT_TRUE(opened) << opened.error();
    }

    test::TempDir temp;
    // Built from temp, so it must stay declared after it.
    fs::path file = temp / "prefs.sqlite";
};

TEST_F(PrefsTest, ValuesSurviveClosingAndReopening) {
    Reopen();
    Prefs::SetString("name", "player");
    Prefs::SetInt("coins", 250);
    Prefs::SetFloat("volume", 0.35f);
    Prefs::SetString("gone", "x");
    // The second write to the same key has to replace 250, not add a row beside it.
    Prefs::SetInt("coins", 300);
    Prefs::DeleteKey("gone");
    ASSERT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetString("name"), "player");
    EXPECT_EQ(Prefs::GetInt("coins"), 300);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.35f);
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetString("missing", "fallback"), "fallback");

    // No Save follows, so the deletion must have reached the file by the time Reopen closes it.
    Prefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("name"));
    EXPECT_FALSE(Prefs::HasKey("coins"));
}

TEST_F(PrefsTest, KeysAndValuesComeBackByteForByte) {
    struct Case {
        std::string key;
        std::string value;
    };
    // The strings with zero bytes are given explicit lengths, 10 and 3, since construction from a
    // plain literal would stop at the first zero. The SQL fragments would change the table or end
    // the statement early if they were pasted into a query instead of bound.
    const Case cases[] = {
        {"it's", "say \"hi\" 'there'"},
        {"a;b", "x; y; z;"},
        {"'; DROP TABLE prefs; --", "'; DROP TABLE prefs; --"},
        {"\"); DELETE FROM prefs; --", "?1 ?2 :key @value $x"},
        {"سلام دنیا", "سلام دنیا"},
        {"", "empty key"},
        {"empty value", ""},
        {std::string("nul\0inside", 10), std::string("\0\xff\xfe", 3)},
        {"%s%n\\", "line\nbreak\ttab"},
    };
    Reopen();
    for (const auto& c : cases)
        Prefs::SetString(c.key, c.value);
    // Round 0 reads the values just set, round 1 reads them again after a reopen.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE("round " + std::to_string(round) + " key \"" + c.key + "\"");
            EXPECT_TRUE(Prefs::HasKey(c.key));
            // No stored value equals the fallback, so a failed lookup cannot pass for a hit.
            EXPECT_EQ(Prefs::GetString(c.key, "fallback"), c.value);
        }
        Reopen();
    }
    // A key cut at its zero byte would have been stored under this name.
    EXPECT_FALSE(Prefs::HasKey("nul"));
    Prefs::DeleteKey("'; DROP TABLE prefs; --");
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("'; DROP TABLE prefs; --"));
    EXPECT_TRUE(Prefs::HasKey("سلام دنیا"));
}

// A getter of another type returns its fallback and converts nothing: the text "123" read as an
// int gives 7, and the float 2.0 read as an int gives 9. Both rounds must agree, so the type has
// to survive in the file as well as in memory.
TEST_F(PrefsTest, TypesStayDistinct) {
    Reopen();
    Prefs::SetInt("int", 5);
    Prefs::SetString("text", "123");
    Prefs::SetFloat("float", 2.0f);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetFloat("tiny", 0.1f);
    Prefs::SetFloat("huge", std::numeric_limits<float>::max());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetInt("retyped", 1);
    // The new value takes over the type too, so GetInt on this key falls back to -1 below.
    Prefs::SetString("retyped", "now text");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(Prefs::GetInt("int", -1), 5);
        EXPECT_EQ(Prefs::GetString("int", "fb"), "fb");
        EXPECT_EQ(Prefs::GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(Prefs::GetString("text"), "123");
        EXPECT_EQ(Prefs::GetInt("text", 7), 7);
        EXPECT_EQ(Prefs::GetFloat("float"), 2.0f);
        EXPECT_EQ(Prefs::GetInt("float", 9), 9);
        EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
        EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
        EXPECT_EQ(Prefs::GetFloat("tiny"), 0.1f);
        EXPECT_EQ(Prefs::GetFloat("huge"), std::numeric_limits<float>::max());
        // NaN compares unequal to itself, so EXPECT_EQ could not check it.
        EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
        EXPECT_EQ(Prefs::GetInt("retyped", -1), -1);
        EXPECT_EQ(Prefs::GetString("retyped"), "now text");
        Reopen();
    }
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) {
             // The bytes come from a formula, so each run sees the same file. The first one is 13,
             // while a SQLite file starts with the letter S.
             std::string garbage;
             for (int i = 0; i < 4096; ++i)
                 garbage += static_cast<char>((i * 7919 + 13) & 0xff);
             std::ofstream(file, std::ios::binary) << garbage;
         }},
        {"damaged pages",
         [](const fs::path& file) {
             // Starts from a well-formed store, so the file is still recognised as SQLite once
             // part of it is overwritten.
             RunSql(file, "CREATE TABLE prefs (key BLOB PRIMARY KEY NOT NULL, value);"
                          "INSERT INTO prefs VALUES (CAST('a' AS BLOB), 1), (CAST('b' AS BLOB), 2);");
             // Opening for both reading and writing keeps the existing contents; out alone would
             // truncate the file.
             std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
             // With SQLite's default page size of 4096 this skips the first page, which holds the
             // header and schema, and overwrites the second.
             out.seekp(4096);
             out << std::string(4096, '\xa5');
         }},
        {"another program's database",
         [](const fs::path& file) { RunSql(file, "CREATE TABLE prefs (name TEXT, setting TEXT);"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps the count of files moved aside at one. The file below hides the
        // fixture's member of the same name.
        test::TempDir folder;
        fs::path file = folder / "prefs.sqlite";
        c.damage(file);
        // Must be read before Open, which moves the file away and puts a new one in its place.
        std::string damaged = ReadAll(file);
        test::LogCapture log;

        auto opened = Prefs::Open(file);
        ASSERT_TRUE(opened) << opened.error();
        EXPECT_FALSE(Prefs::HasKey("a"));
        EXPECT_TRUE(log.Has(LogLevel::Warning, "damaged"));

        std::vector<fs::path> aside;
        // rfind with position 0 matches at the start of the name only, so this is a prefix test.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0)
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        // The old contents have to be kept byte for byte, so that they can still be recovered by
        // hand.
        EXPECT_EQ(ReadAll(aside[0]), damaged);

        Prefs::SetString("fresh", "yes");
        Prefs::Close();
        // Opening again shows that the replacement store is a working file and not just memory.
        ASSERT_TRUE(Prefs::Open(file));
        EXPECT_EQ(Prefs::GetString("fresh"), "yes");
        // Closed here because the folder goes away at the end of each pass.
        Prefs::Close();
    }
}

TEST_F(PrefsTest, BeforeOpenTheStoreIsInMemory) {
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetInt("early", 1);
    EXPECT_EQ(Prefs::GetInt("early"), 1);
    // With no file behind the store there is nothing to write, and that counts as success.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(fs::exists(file));

    // Open takes the file's contents, and Close returns to an empty memory store.
    Reopen();
    EXPECT_FALSE(Prefs::HasKey("early"));
    Prefs::SetInt("kept", 2);
    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("kept"));
}

TEST_F(PrefsTest, AFileThatCannotBeOpenedIsAnError) {
    // A folder in the file's place makes SQLite fail to open it. Unlike a damaged file, this is
    // reported to the caller, and the store stays in memory.
    fs::create_directory(file);
    auto opened = Prefs::Open(file);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().rfind("Prefs: ", 0), 0u) << opened.error();
    EXPECT_FALSE(Prefs::IsOpen());
    Prefs::SetString("still", "works");
    EXPECT_EQ(Prefs::GetString("still"), "works");
}

TEST_F(PrefsTest, SaveCatchesUpAfterAFailedWrite) {
    Reopen();
    Prefs::SetInt("before", 1);
    test::LogCapture log;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // The second connection now holds the write lock, so the store's next write is refused.
    // Getting the lock also requires that the store left no write transaction open after setting
    // "before".
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("during", 2);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Prefs: cannot write"));
    // Save reports the failure while the lock is held, and the unwritten value must not be
    // dropped.
    EXPECT_FALSE(Prefs::Save());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock released, Save writes the value that SetInt could not. The reopen then proves
    // it is in the file.
    EXPECT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("before"), 1);
    EXPECT_EQ(Prefs::GetInt("during"), 2);
}

} // namespace
