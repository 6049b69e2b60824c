// The role catalogue the local content server publishes and the team pictures shipped in resources/:
// the files are what RoleArt draws (or, with MORVIK_WRITE_RESOURCES=1, are written by it), the catalogue
// names every file with its real size, and the handler loads all of it from a server of that folder.

#include "game/RoleList.h"
#include "platform/Json.h"
#include "tests/game/RoleFixture.h"

#include <cstdlib>
#include <set>

using namespace morvik;
using namespace morvik::game;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

// These paths are initialised top to bottom, and each one is built from those above it, so their
// order matters.
const fs::path kResources = MORVIK_RESOURCES_DIR;
// The content folder lies beside resources/, not in it. MORVIK_RESOURCES_DIR must have no trailing
// slash: parent_path() of "x/resources/" is "x/resources", which would put devserver inside
// resources/.
const fs::path kContentRoot = kResources.parent_path() / "devserver" / "content";
const fs::path kRoles = kContentRoot / RoleArt::kContentPath;

// Only the exact value "1" switches to writing; unset, empty, "0" or "true" all leave the tests
// comparing.
bool Writing() {
    const char* write = std::getenv("MORVIK_WRITE_RESOURCES");
    return write && std::string(write) == "1";
}

// Binary mode keeps the bytes as given. Newline translation on Windows would damage a PNG and make
// the file's size differ from the one in the catalogue.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Compares decoded pixels, not file bytes, so a PNG packed differently still passes if it shows
// the same picture. A failed ASSERT leaves only this helper, so the caller's loop goes on to the
// next picture.
void ExpectDrawn(const fs::path& path, const platform::DecodedImage& image) {
    SCOPED_TRACE(path.string());
    ASSERT_TRUE(fs::is_regular_file(path));
    const std::string bytes = ReadFile(path);
    EXPECT_LT(bytes.size(), 8u * 1024) << "small pictures";
    auto decoded =
        platform::DecodeImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(decoded->width, image.width);
    EXPECT_EQ(decoded->height, image.height);
    // Compared inside EXPECT_TRUE, a mismatch prints the message and not both pixel buffers.
    EXPECT_TRUE(decoded->rgba == image.rgba) << "the drawing changed; write the resources again";
}

TEST(RoleResources, PicturesAreWhatTheGeneratorDraws) {
    if (Writing()) {
        // Sizes of the encoded content pictures by file name. They are known only after encoding,
        // so the catalogue has to be written after the pictures.
        std::map<std::string, size_t> sizes;
        for (const RolePicture& picture : RoleArt::ContentPictures()) {
            auto png = platform::EncodePng(picture.image);
            ASSERT_TRUE(png) << png.error();
            Write(kRoles / picture.file, AsText(*png));
            sizes[picture.file.string()] = png->size();
        }
        for (const RolePicture& picture : RoleArt::DefaultPictures()) {
            auto png = platform::EncodePng(picture.image);
            ASSERT_TRUE(png) << png.error();
            Write(kResources / picture.file, AsText(*png));
        }
        // Every catalogue name gets the same text; the next test compares the first two.
        for (std::string_view name : RoleArt::kCatalogueNames)
            Write(kRoles / name, RoleArt::CatalogueJson(sizes));
        // The skip also returns from the test, so a writing run never reaches the comparison
        // below.
        GTEST_SKIP() << "wrote the role resources";
    }
    for (const RolePicture& picture : RoleArt::ContentPictures())
        ExpectDrawn(kRoles / picture.file, picture.image);
    for (const RolePicture& picture : RoleArt::DefaultPictures())
        ExpectDrawn(kResources / picture.file, picture.image);
}

TEST(RoleResources, ThePublishedCatalogueNamesEveryFileWithItsSize) {
    const std::string text = ReadFile(kRoles / RoleArt::kCatalogueNames[0]);
    EXPECT_EQ(ReadFile(kRoles / RoleArt::kCatalogueNames[1]), text) << "the test catalogue is the same";
    auto list = RoleList::FromCatalogue(text);
    ASSERT_TRUE(list) << list.error();

    // Starts with the catalogue files themselves: they lie in the folder too, but no role names
    // them.
    std::set<std::string> named(std::begin(RoleArt::kCatalogueNames), std::end(RoleArt::kCatalogueNames));
    std::set<int> ids;
    int teams[5] = {};
    for (const Role& role : list->roles) {
        SCOPED_TRACE(role.Name);
        // Has to stop the test rather than just report, because Team is the index into teams on
        // the next line.
        ASSERT_TRUE(role.Team >= 0 && role.Team <= 4);
        ++teams[role.Team];
        EXPECT_FALSE(role.Name.empty());
        EXPECT_FALSE(role.Desc.empty());
        // Team 4 is the rules entry; it counts towards teams but is not checked for an id or
        // pictures.
        if (role.Team == 4)
            continue;
        ASSERT_TRUE(role.Id());
        EXPECT_TRUE(ids.insert(*role.Id()).second) << "ids are unique";
        EXPECT_EQ(role.isShown, "1");
        EXPECT_NE(role.FileName, role.MedalFileName);
        // Sizes are decimal text in the catalogue, so a file of 512 bytes must be listed as
        // exactly "512".
        for (auto [name, size, url] : {std::tuple{role.FileName, role.FileSize, role.URL},
                                       std::tuple{role.MedalFileName, role.MedalFileSize, role.MedalURL}}) {
            ASSERT_TRUE(fs::is_regular_file(kRoles / name)) << name;
            EXPECT_EQ(size, std::to_string(fs::file_size(kRoles / name))) << name;
            EXPECT_EQ(url, std::string(RoleArt::kContentBase) + "/" + std::string(RoleArt::kContentPath) +
                               "/" + name);
            named.insert(name);
        }
    }
    EXPECT_EQ(teams[4], 1) << "one rules entry";
    // The rules entry must be the last one in the list, after all the roles.
    EXPECT_EQ(list->roles.back().Desc, RoleArt::RulesText());
    // Teams 0, 1 and 2 need at least three roles each; team 3 has no minimum.
    for (int team = 0; team < 3; ++team)
        EXPECT_GE(teams[team], 3) << team;
    EXPECT_EQ(list->roles.size(), RoleArt::Roles().size() + 1);

    std::set<std::string> onDisk;
    for (const auto& entry : fs::directory_iterator(kRoles))
        onDisk.insert(entry.path().filename().string());
    // Set equality works both ways: a stray file fails, and so does a catalogue file that is
    // absent.
    EXPECT_EQ(onDisk, named) << "nothing in the folder that the catalogue does not name";
}

class PublishedCatalogue : public RoleFixture {};

TEST_F(PublishedCatalogue, LoadsWholeFromAServerOfTheContentFolder) {
    server.ServeFolder(kContentRoot);
    // Only this copy of the text is changed; the file on disk keeps the default address.
    std::string text = ReadFile(kRoles / RoleArt::kCatalogueNames[0]);
    // The catalogue points at the default content address; this server listens elsewhere.
    for (size_t at = 0; (at = text.find(RoleArt::kContentBase, at)) != std::string::npos;)
        text.replace(at, RoleArt::kContentBase.size(), server.BaseUrl());
    ASSERT_TRUE(RunCheck(text));

    // Must be an ASSERT: the loop below uses the same index into RoleArt::Roles(), which also
    // means that loading has to keep the catalogue's order.
    ASSERT_EQ(roles->allRoles.size(), RoleArt::Roles().size());
    EXPECT_EQ(roles->rules, RoleArt::RulesText());
    // Each role has a picture and a medal, so 10 roles would mean 20 downloads with none skipped.
    EXPECT_EQ(roles->lastCounts()->downloaded, 2 * RoleArt::Roles().size());
    EXPECT_EQ(roles->lastCounts()->skipped, 0u);
    for (size_t i = 0; i < roles->allRoles.size(); ++i) {
        const RoleItem& item = *roles->allRoles[i];
        const ContentRole& role = RoleArt::Roles()[i];
        EXPECT_EQ(item.name, role.name);
        EXPECT_EQ(item.team, role.team);
        ASSERT_TRUE(item.image && item.medalImage);
        EXPECT_EQ(item.image->name(), RoleArt::PictureName(role.id));
        EXPECT_EQ(item.medalImage->name(), RoleArt::MedalName(role.id));
    }
    // The three lists together must account for all the roles; one that was put in no list would
    // make the sum too small.
    EXPECT_EQ(roles->morvikRoles.size() + roles->mafiaRoles.size() + roles->neutralRoles.size(),
              roles->allRoles.size());
    EXPECT_FALSE(roles->GetSubCatRoles("قاتل", 1).empty());
    EXPECT_FALSE(roles->HandleRoleTitle("حمایتی یا تحقیقی مورویک").empty());
}

} // namespace
