// The shipped event assets, the built-in event catalogue and the built-in role-guide text: the files are
// what BuiltInEventArt makes (or, with MORVIK_WRITE_RESOURCES=1, are written by it), and the catalogue
// loads from them alone.

#include "engine/Resources.h"
#include "platform/AudioCodec.h"
#include "platform/Json.h"
#include "startup/BuiltInEvents.h"
#include "startup/Event.h"
#include "tests/startup/BuiltInEventArt.h"
#include "tests/startup/EventsFixture.h"

#include <cstdlib>

using namespace morvik;
using namespace morvik::startup;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

// The same folder is written to in writing mode and read from by the catalogue test below.
const fs::path kShipped = MORVIK_RESOURCES_DIR;

// Only the exact value "1" turns writing on; unset or anything else means compare.
bool Writing() {
    const char* write = std::getenv("MORVIK_WRITE_RESOURCES");
    return write && std::string(write) == "1";
}

TEST(BuiltInEventResources, TheFilesAreWhatTheGeneratorMakes) {
    const PixelArt mask = BuiltInEventArt::MenuMaskDay();
    if (Writing()) {
        fs::create_directories(kShipped / "Events");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when file_size reads it for the catalogue below.
        std::ofstream(kShipped / "Events/EMD1.png", std::ios::binary) << AsText(mask.Png());
        auto mp3 = platform::AudioCodec::EncodeMp3(BuiltInEventArt::Chime());
        ASSERT_TRUE(mp3) << mp3.error();
        std::ofstream(kShipped / "Events/Em1.mp3", std::ios::binary) << AsText(*mp3);
        std::ofstream(kShipped / "DefaultEventsJson.json", std::ios::binary)
            << BuiltInEventArt::CatalogueJson(fs::file_size(kShipped / "Events/EMD1.png"),
                                              fs::file_size(kShipped / "Events/Em1.mp3"));
        // Leaves the test here, so a run that writes does not go on to compare.
        GTEST_SKIP() << "wrote the built-in event resources";
    }
    auto png = engine::Resources::LoadBytes("Events/EMD1");
    ASSERT_TRUE(png);
    EXPECT_LT(png->size(), 8u * 1024);
    auto picture = platform::DecodeImage(*png);
    ASSERT_TRUE(picture) << picture.error();
    // Compares decoded pixels, so a different PNG compression does not matter. EXPECT_TRUE keeps a
    // failure from printing both pixel arrays.
    EXPECT_TRUE(picture->rgba == mask.image().rgba) << "the drawing changed; write the resources again";

    // The encoder's bytes may differ between versions; what it must give is the chime's length.
    auto mp3 = engine::Resources::LoadBytes("Events/Em1");
    ASSERT_TRUE(mp3) << "found without its extension";
    EXPECT_LT(mp3->size(), 12u * 1024);
    auto sound = platform::AudioCodec::DecodeMp3(*mp3);
    ASSERT_TRUE(sound) << sound.error();
    // MP3 stores whole frames of 1152 samples, about 26 ms at 44,100 Hz, so the decoded sound may
    // be a little longer than the chime's 0.44 s.
    EXPECT_NEAR(sound->seconds(), BuiltInEventArt::Chime().seconds(), 0.06);
}

TEST(BuiltInEventResources, TheCatalogueNamesTheShippedFilesWithTheirSizes) {
    auto text = engine::Resources::LoadText(kDefaultEventsJson);
    ASSERT_TRUE(text);
    auto list = platform::ParseJson(*text);
    ASSERT_TRUE(list && list->is_array()) << *text;
    std::vector<std::string> named;
    for (const nlohmann::json& entry : *list) {
        auto assets = Event::ReadAssets(entry);
        ASSERT_TRUE(assets) << assets.error();
        // Each asset has its own result, apart from that of the whole entry, so a single bad one
        // is reported with its own error.
        for (const Result<Attr>& asset : *assets) {
            ASSERT_TRUE(asset) << asset.error();
            // Passes over the placeholders that NoFile puts in for assets the event lacks.
            if (!asset->HasFile())
                continue;
            named.push_back(asset->FileName);
            // Resources are looked up without extension: "EMD1.png" becomes "Events/EMD1".
            auto path =
                engine::Resources::Path("Events/" + asset->FileName.substr(0, asset->FileName.find('.')));
            ASSERT_TRUE(path) << asset->FileName;
            // The catalogue keeps sizes as text, so the real size is turned into text as well.
            EXPECT_EQ(asset->FileSize, std::to_string(fs::file_size(*path)));
        }
    }
    std::sort(named.begin(), named.end());
    std::vector<std::string> shipped(kBuiltInEventFiles.begin(), kBuiltInEventFiles.end());
    std::sort(shipped.begin(), shipped.end());
    // Both lists are sorted, so order does not count, but a file named twice, left out or added
    // does.
    EXPECT_EQ(named, shipped);
}

TEST(BuiltInEventResources, TheRoleGuideTextIsRecordsOfThreeFields) {
    auto text = engine::Resources::LoadText("DefaultRoleGuide");
    ASSERT_TRUE(text);
    size_t records = 0;
    for (size_t start = 0; start < text->size();) {
        size_t end = text->find("##", start);
        // The last record needs no "##" after it: it runs to the end of the text, and start then
        // lies past the end and stops the loop.
        if (end == std::string::npos)
            end = text->size();
        const std::string record = text->substr(start, end - start);
        start = end + 2;
        // A newline after the final "##" would otherwise count as a record with one field.
        if (record.empty() || record == "\n")
            continue;
        ++records;
        // Fields are one more than the "**" marks between them, so a record with two marks has
        // three.
        size_t fields = 1;
        for (size_t at = record.find("**"); at != std::string::npos; at = record.find("**", at + 2))
            ++fields;
        EXPECT_EQ(fields, 3u) << record;
    }
    // Without this an empty text would pass, as the loop would check nothing.
    EXPECT_GE(records, 3u);
}

class BuiltInEventCatalogue : public EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        // Set after the base SetUp so that this root is the one in force when the test runs;
        // events has to exist by then too.
        engine::Resources::SetRoot(kShipped);
        // Names the files the handler is to take from resources; the test below expects all of
        // them to be counted as built-in.
        events->stuffInRes.assign(kBuiltInEventFiles.begin(), kBuiltInEventFiles.end());
    }
};

TEST_F(BuiltInEventCatalogue, LoadsFromTheShippedFilesAloneWithNoRequest) {
    auto text = engine::Resources::LoadText(kDefaultEventsJson);
    ASSERT_TRUE(text);
    ASSERT_TRUE(RunCheck(*text));
    EXPECT_EQ(events->lastCounts()->fromBuiltIn, kBuiltInEventFiles.size());
    EXPECT_EQ(events->lastCounts()->requests, 0u);
    // Checks from the server's side what the handler's own request count says.
    EXPECT_TRUE(server.Requested().empty());
    // Selects the event whose sprite and music the Current calls below are expected to return.
    net::IpPort::evntID = BuiltInEventArt::kEventId;
    ASSERT_NE(events->CurrentSprite(EventAssetKind::EMD), nullptr);
    EXPECT_EQ(events->CurrentSprite(EventAssetKind::EMD)->texture().width(), 270);
    ASSERT_NE(events->CurrentMusic(), nullptr);
    // Well under the chime's 0.44 s, which leaves room for what the codec does to the length.
    EXPECT_GT(events->CurrentMusic()->length(), 0.3f);
}

} // namespace
