/*
 * Checks how JSON text becomes typed records and how each failure turns into an error text instead
 * of an exception. ParseJson yields a document or an error with a position; ReadRecord,
 * ReadRecordList and MapRecord then turn a document into values. The two sample records are read
 * by from_json functions built on Required and Optional, which name the faulty field. Most tests
 * are tables that compare the message word for word, so changing a message means changing its row.
 */
#include "platform/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvik::platform {
namespace {

// A catalogue-like record: a number, a text and an optional flag.
struct TestFile {
    int fileSize = 0;
    std::string name;
    bool isNew = false;
};

// The JSON library finds this function by argument-dependent lookup, so it must stay in the same
// namespace as TestFile. Fields are read in this order, and the first bad one decides the message.
void from_json(const nlohmann::json& record, TestFile& file) {
    file.fileSize = Required<int>(record, "FileSize");
    file.name = Required<std::string>(record, "Name");
    file.isNew = Optional<bool>(record, "IsNew", false);
}

// A record holding records, to show how field paths nest.
struct TestPack {
    std::string title;
    std::vector<TestFile> files;
    // Starts at 0 while the reader's fallback is 1.5, so a test can tell that the value came from
    // Optional and not from this initializer.
    double price = 0;
};

void from_json(const nlohmann::json& record, TestPack& pack) {
    pack.title = Required<std::string>(record, "Title");
    // Each element goes through the TestFile reader above, which is how an inner fault gets a path
    // such as Files[1].FileSize.
    pack.files = Required<std::vector<TestFile>>(record, "Files");
    pack.price = Optional<double>(record, "Price", 1.5);
}

nlohmann::json Parsed(std::string_view text) {
    auto json = ParseJson(text);
    EXPECT_TRUE(json) << json.error();
    // On bad text the test is marked as failed and a null document is returned, so the caller can
    // go on without dereferencing an error.
    return json ? *json : nlohmann::json();
}

TEST(JsonParseTest, ParsesTextAndUtf8) {
    auto json = ParseJson(R"({"Name": "\u0633\u0644\u0627\u0645", "List": [1, 2.5, true, null]})");
    ASSERT_TRUE(json) << json.error();
    EXPECT_EQ((*json)["Name"], "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
    EXPECT_EQ((*json)["List"].size(), 4u);
}

TEST(JsonParseTest, BadTextIsAnErrorWithItsPosition) {
    struct Case {
        std::string_view text;
        std::string_view position;
    };
    // Lines and columns count from 1, and the column restarts on each line. Text that ends too
    // early is reported one past its end, so "{" gives column 2. A number too large for a double
    // is reported at its last character: 1e999 begins at column 7 and the error says 11.
    constexpr Case kCases[] = {
        {"", "line 1, column 1"},
        {"{", "line 1, column 2"},
        {"{\"a\": }", "line 1, column 7"},
        {"[1,\n 2,\n ]", "line 3, column 2"},
        {"{} extra", "line 1, column 4"},
        {"\"\xFF\"", "line 1, column 2"},
        {"{\"a\": 1e999}", "line 1, column 11"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto json = ParseJson(c.text);
        ASSERT_FALSE(json);
        // rfind with start 0 can match only at the beginning, so this is a prefix check.
        EXPECT_EQ(json.error().rfind("Json: parse error at ", 0), 0u) << json.error();
        EXPECT_NE(json.error().find(c.position), std::string::npos) << json.error();
    }
}

// With one stack frame per level, 200000 levels could exhaust the stack. That holds for parsing
// and also for destroying the closed document at the end of the test.
TEST(JsonParseTest, DeepNestingNeitherCrashesNorOverflows) {
    constexpr std::size_t kDepth = 200000;
    auto closed = ParseJson(std::string(kDepth, '[') + std::string(kDepth, ']'));
    EXPECT_TRUE(closed) << closed.error();
    auto open = ParseJson(std::string(kDepth, '['));
    ASSERT_FALSE(open);
    EXPECT_EQ(open.error().rfind("Json: parse error at ", 0), 0u) << open.error();
}

TEST(JsonRecordTest, ReadsFieldsAndOptionalFallbacks) {
    struct Case {
        std::string_view text;
        int fileSize;
        std::string_view name;
        bool isNew;
    };
    // Unknown fields such as Extra are ignored, 12.0 counts as the whole number 12, and null in an
    // optional field gives the fallback just like a missing one. The last row is the largest
    // 32-bit int.
    constexpr Case kCases[] = {
        {R"({"FileSize": 120, "Name": "a.png", "IsNew": true})", 120, "a.png", true},
        {R"({"FileSize": -3, "Name": "", "Extra": [1]})", -3, "", false},
        {R"({"FileSize": 12.0, "Name": "b", "IsNew": null})", 12, "b", false},
        {R"({"FileSize": 2147483647, "Name": "c"})", 2147483647, "c", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto file = ReadRecord<TestFile>(Parsed(c.text));
        ASSERT_TRUE(file) << file.error();
        EXPECT_EQ(file->fileSize, c.fileSize);
        EXPECT_EQ(file->name, c.name);
        EXPECT_EQ(file->isNew, c.isNew);
    }
}

TEST(JsonRecordTest, BadFieldsNameTheFieldAndTheFault) {
    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // The range rows lie one past each end of a 32-bit int. 1e12 is whole but too large, and
    // 18446744073709551615 would turn into -1 if it were simply cast. Null in a required field is
    // a wrong type, not a missing field, and an optional field forgives only absence and null:
    // "yes" and 1 are not taken as true.
    constexpr Case kCases[] = {
        {R"({"Name": "a"})", "Json: field \"FileSize\" is missing"},
        {R"({"FileSize": "12", "Name": "a"})", "Json: field \"FileSize\" must be a number"},
        {R"({"FileSize": null, "Name": "a"})", "Json: field \"FileSize\" must be a number"},
        {R"({"FileSize": 1.5, "Name": "a"})", "Json: field \"FileSize\" must be a whole number"},
        {R"({"FileSize": 2147483648, "Name": "a"})", "Json: field \"FileSize\" is out of range"},
        {R"({"FileSize": -2147483649, "Name": "a"})", "Json: field \"FileSize\" is out of range"},
        {R"({"FileSize": 1e12, "Name": "a"})", "Json: field \"FileSize\" is out of range"},
        {R"({"FileSize": 18446744073709551615, "Name": "a"})", "Json: field \"FileSize\" is out of range"},
        {R"({"FileSize": 1, "Name": 5})", "Json: field \"Name\" must be a string"},
        {R"({"FileSize": 1, "Name": "a", "IsNew": "yes"})", "Json: field \"IsNew\" must be true or false"},
        {R"({"FileSize": 1, "Name": "a", "IsNew": 1})", "Json: field \"IsNew\" must be true or false"},
        {R"([{"FileSize": 1, "Name": "a"}])", "Json: record must be an object"},
        {R"("text")", "Json: record must be an object"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto file = ReadRecord<TestFile>(Parsed(c.text));
        ASSERT_FALSE(file);
        EXPECT_EQ(file.error(), c.expected);
    }
}

TEST(JsonRecordTest, ListsReadEveryRecordOrNameTheBadOne) {
    auto files =
        ReadRecordList<TestFile>(Parsed(R"([{"FileSize": 1, "Name": "a"}, {"FileSize": 2, "Name": "b"}])"));
    ASSERT_TRUE(files) << files.error();
    ASSERT_EQ(files->size(), 2u);
    EXPECT_EQ((*files)[1].name, "b");

    // An empty list is a success with no records, not an error.
    auto empty = ReadRecordList<TestFile>(Parsed("[]"));
    ASSERT_TRUE(empty) << empty.error();
    EXPECT_TRUE(empty->empty());

    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // Records are numbered from 0, so "record 1" is the second. One bad record fails the whole
    // list, even after good ones, and a lone object is not taken as a list of one.
    constexpr Case kCases[] = {
        {R"([{"FileSize": 1, "Name": "a"}, {"FileSize": 2}])", "Json: record 1: field \"Name\" is missing"},
        {R"([{"FileSize": 1, "Name": "a"}, {"FileSize": 2, "Name": "b"}, 7])",
         "Json: record 2: record must be an object"},
        {R"({"FileSize": 1, "Name": "a"})", "Json: expected a list of records"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto bad = ReadRecordList<TestFile>(Parsed(c.text));
        ASSERT_FALSE(bad);
        EXPECT_EQ(bad.error(), c.expected);
    }
}

TEST(JsonRecordTest, NestedRecordsReportTheFullFieldPath) {
    auto pack = ReadRecord<TestPack>(
        Parsed(R"({"Title": "p", "Files": [{"FileSize": 1, "Name": "a"}, {"FileSize": 2, "Name": "b"}]})"));
    ASSERT_TRUE(pack) << pack.error();
    EXPECT_EQ(pack->files.size(), 2u);
    EXPECT_EQ(pack->price, 1.5);

    struct Case {
        std::string_view text;
        std::string_view expected;
    };
    // Below the top level the message gives the path from the root, so a bad element is "Files[0]"
    // and not just "record". An optional Price of the wrong type is still an error.
    constexpr Case kCases[] = {
        {R"({"Title": "p", "Files": [{"FileSize": 1, "Name": "a"}, {"Name": "b"}]})",
         "Json: field \"Files[1].FileSize\" is missing"},
        {R"({"Title": "p", "Files": [3]})", "Json: field \"Files[0]\" must be an object"},
        {R"({"Title": "p", "Files": {}})", "Json: field \"Files\" must be a list"},
        {R"({"Title": "p", "Files": [], "Price": "free"})", "Json: field \"Price\" must be a number"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        auto bad = ReadRecord<TestPack>(Parsed(c.text));
        ASSERT_FALSE(bad);
        EXPECT_EQ(bad.error(), c.expected);
    }
}

TEST(JsonRecordTest, MapRecordTurnsAnyReaderFailureIntoAnError) {
    // The result type follows from the reader, here an int: 4 * 2 = 8.
    auto good = MapRecord(Parsed(R"({"Count": 4})"),
                          [](const nlohmann::json& record) { return Required<int>(record, "Count") * 2; });
    ASSERT_TRUE(good) << good.error();
    EXPECT_EQ(*good, 8);

    // A reader that uses the library directly: its exceptions must not escape either.
    auto direct = MapRecord(Parsed(R"({"Count": "four"})"),
                            [](const nlohmann::json& record) { return record.at("Count").get<int>(); });
    ASSERT_FALSE(direct);
    // Only the start is compared, because the rest is the library's own wording. Its bracketed
    // exception id must not appear between "Json: " and the message.
    EXPECT_EQ(direct.error().rfind("Json: type must be number", 0), 0u) << direct.error();

    auto missing =
        MapRecord(Parsed("{}"), [](const nlohmann::json& record) { return record.at("Count").get<int>(); });
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().rfind("Json: key 'Count' not found", 0), 0u) << missing.error();
}

} // namespace
} // namespace morvik::platform
