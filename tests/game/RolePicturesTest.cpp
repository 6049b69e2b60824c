// Role pictures and medals: the built-in copy, then the cache file, then a download; each file fills the
// picture its own fields name; a picture that does not arrive leaves the team's default picture, only
// for the three teams; server-named files never leave the cache folder.

#include "tests/game/RoleFixture.h"
#include "tests/support/LogCapture.h"

#include <set>

using namespace morvik;
using namespace morvik::game;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

class RolePicturesTest : public RoleFixture {
protected:
    const RoleItem& Role(int id) {
        const RoleItem* role = roles->GetRoleItemByID(id);
        // The function returns a reference, so a missing role is reported and a blank static item
        // stands in; the test goes on to its other checks without dereferencing null.
        EXPECT_NE(role, nullptr) << id;
        static const RoleItem none;
        return role ? *role : none;
    }
    static std::string NameOf(const std::optional<engine::Sprite>& sprite) {
        return sprite ? sprite->name() : "(none)";
    }
    // With the error_code overload a folder that does not exist gives an empty set, not an
    // exception, so an empty result alone does not prove that the folder is there. Subfolders are
    // listed like files.
    std::set<std::string> Folder(const fs::path& folder) const {
        std::set<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            names.insert(entry.path().filename().string());
        return names;
    }
};

// One role for each source: the first is built in, the second cached, the third downloads both its
// files and the fourth replaces an outdated cache file.
TEST_F(RolePicturesTest, BuiltInThenCacheThenDownloadAndEachFileFillsItsOwnField) {
    // Built in, though a cache file of that stem exists too.
    roles->rolesInRes = {"BiP.png"};
    resources.Write("Roles/BiP.png", AsText(RoleArt::Picture(0, 1).Png()));
    // These bytes are no PNG, so the role could not get its picture if the cache were asked first;
    // the same bytes are checked again at the end to show that the file was not rewritten.
    data.Write("Roles/BiP.morvik", "not this");
    // Cached at the right size.
    const std::string cached = AsText(RoleArt::Picture(1, 2).Png());
    data.Write("Roles/cached.morvik", cached);
    // Names that say nothing about the field they sit in: a picture with "M" third, a medal without.
    const std::string picture = Serve("/p3.png", RoleArt::Picture(2, 3));
    const std::string medal = Serve("/m3.png", RoleArt::Medal(2, 3));
    // Cached at a size the catalogue no longer gives.
    const std::string stale = Serve("/stale.png", RoleArt::Picture(0, 4));
    // Nine bytes, while the catalogue gives the size of the whole PNG; that difference is what
    // makes the handler download again.
    data.Write("Roles/stale.morvik", "old bytes");

    RoleEntry a{"1", 0, "الف"};
    a.fileName = "BiP.png";
    RoleEntry b{"2", 1, "ب"};
    b.fileName = "cached.png";
    b.fileSize = std::to_string(cached.size());
    // No route is served at this path, so only the cache file can fill this picture.
    b.url = server.BaseUrl() + "/cached.png";
    RoleEntry c{"3", 2, "پ"};
    c.fileName = "RoMpicture.png";
    c.fileSize = std::to_string(picture.size());
    c.url = server.BaseUrl() + "/p3.png";
    c.medalFileName = "medal.png";
    c.medalFileSize = std::to_string(medal.size());
    c.medalUrl = server.BaseUrl() + "/m3.png";
    RoleEntry d{"4", 0, "ت"};
    d.fileName = "stale.png";
    d.fileSize = std::to_string(stale.size());
    d.url = server.BaseUrl() + "/stale.png";
    ASSERT_TRUE(RunCatalogue({a, b, c, d}));

    // The exact list shows that requests follow the catalogue, a role's picture before its medal,
    // and that the built-in and cached roles asked for nothing.
    EXPECT_EQ(server.Requested(), (std::vector<std::string>{"/p3.png", "/m3.png", "/stale.png"}));
    EXPECT_EQ(NameOf(Role(1).image), "BiP.png");
    // Default pictures are named by their resource path without an extension, the others by the
    // file name in the catalogue, so the sprite's name tells where it came from.
    EXPECT_EQ(NameOf(Role(1).medalImage), "Sprites/DefaultRoleVillage") << "\"null\": the team's picture";
    EXPECT_EQ(NameOf(Role(2).image), "cached.png");
    EXPECT_EQ(NameOf(Role(3).image), "RoMpicture.png");
    EXPECT_EQ(NameOf(Role(3).medalImage), "medal.png");
    EXPECT_EQ(NameOf(Role(4).image), "stale.png");
    // Fatal, because the lines after it dereference the optional.
    ASSERT_TRUE(Role(3).image);
    EXPECT_EQ(Role(3).image->texture().width(), 64) << "the picture, not the 48 pixel medal";
    EXPECT_EQ(Role(3).medalImage->texture().width(), 48);
    EXPECT_EQ(Role(3).image->pivot().x, 0.5f);
    EXPECT_EQ(Role(3).image->pivot().y, 0.5f);

    EXPECT_EQ(ReadFile(Cache("RoMpicture.morvik")), picture);
    EXPECT_EQ(ReadFile(Cache("medal.morvik")), medal);
    EXPECT_EQ(ReadFile(Cache("stale.morvik")), stale) << "rewritten";
    EXPECT_EQ(ReadFile(Cache("BiP.morvik")), "not this") << "a built-in picture touches no cache file";
    // Four roles have eight places for a file, but only five are counted: the three medals named
    // "null" appear in no counter, not even skipped.
    const startup::ContentCache::Counts& counts = *roles->lastCounts();
    EXPECT_EQ(counts.fromBuiltIn, 1u);
    EXPECT_EQ(counts.fromCache, 1u);
    EXPECT_EQ(counts.downloaded, 3u);
    EXPECT_EQ(counts.skipped, 0u);
    // Shown once for each of the three downloads, and hidden again at the end.
    EXPECT_EQ(panel.shows, 3);
    EXPECT_FALSE(panel.shown);
}

TEST_F(RolePicturesTest, APictureThatDoesNotArriveLeavesTheTeamsPictureAndLoadingGoesOn) {
    // Must exist before the run, since the warnings checked at the end are logged during it.
    LogCapture log;
    HttpRoute gone;
    gone.status = 404;
    gone.body = "gone";
    server.AddRoute("/gone.png", gone);
    const std::string good = Serve("/good.png", RoleArt::Picture(0, 5));
    const std::string medal = Serve("/medal.png", RoleArt::Medal(2, 2));
    const std::string base = server.BaseUrl();

    RoleEntry mafia{"1", 1, "مافیا"};
    // 100 is a readable size, so the file really is requested and the failure comes from the 404
    // answer.
    mafia.fileName = "gone1.png", mafia.fileSize = "100", mafia.url = base + "/gone.png";
    mafia.medalFileName = "goneM1.png", mafia.medalFileSize = "100", mafia.medalUrl = base + "/gone.png";
    RoleEntry neutral{"2", 2, "مستقل"};
    // The picture stays at "null" while the medal arrives, which shows that the two are settled
    // separately within one role.
    neutral.medalFileName = "medal.png", neutral.medalFileSize = std::to_string(medal.size());
    neutral.medalUrl = base + "/medal.png";
    // Teams without a default picture get none.
    RoleEntry other{"3", 3, "دیگر"};
    other.fileName = "gone3.png", other.fileSize = "100", other.url = base + "/gone.png";
    RoleEntry rules{"4", 4, "قوانین"};
    rules.fileName = "gone4.png", rules.fileSize = "100", rules.url = base + "/gone.png";
    // Nobody listens there.
    RoleEntry refused{"5", 0, "شهروند"};
    // A refused connection fails without any HTTP status, a different path from the 404 above.
    refused.fileName = "refused.png", refused.fileSize = "100", refused.url = "http://127.0.0.1:1/x.png";
    RoleEntry last{"6", 0, "آخر"};
    // Placed after all the failures, so its arrival proves that none of them ended the loading.
    last.fileName = "good.png", last.fileSize = std::to_string(good.size()), last.url = base + "/good.png";
    ASSERT_TRUE(RunCatalogue({mafia, neutral, other, rules, refused, last}));

    EXPECT_EQ(NameOf(Role(1).image), "Sprites/DefaultRoleMafia");
    EXPECT_EQ(NameOf(Role(1).medalImage), "Sprites/DefaultRoleMafia");
    EXPECT_EQ(NameOf(Role(2).image), "Sprites/DefaultRoleNeutral");
    EXPECT_EQ(NameOf(Role(2).medalImage), "medal.png");
    EXPECT_EQ(NameOf(Role(3).image), "(none)");
    EXPECT_EQ(NameOf(Role(3).medalImage), "(none)");
    EXPECT_EQ(NameOf(Role(5).image), "Sprites/DefaultRoleVillage");
    EXPECT_EQ(NameOf(Role(6).image), "good.png");
    // Six entries give five roles: the rules entry of team 4 is not kept among them.
    EXPECT_EQ(roles->allRoles.size(), 5u);
    // Only the two good downloads are on disk; a failed one leaves no file behind, empty or
    // partial.
    EXPECT_EQ(Folder(data / "Roles"), (std::set<std::string>{"good.morvik", "medal.morvik"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "gone1.png"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "refused.png"));
    EXPECT_FALSE(panel.shown);
}

// The route works and the size is right for every entry, so the file name is the only thing that
// can stop a download.
TEST_F(RolePicturesTest, ServerNamedFilesStayPlainNamesInTheCacheFolder) {
    const std::string body = Serve("/evil.png", RoleArt::Picture(1, 6));
    // In turn: a step up, a subfolder, nothing before the extension, a single dot before it, a
    // backslash (a separator on Windows), the parent folder itself and an absolute path.
    const std::string names[] = {"../escape.png", "sub/dir.png", ".png",    "..png",
                                 "a\\b.png",      "..",          "/abs.png"};
    std::vector<RoleEntry> entries;
    int id = 1;
    for (const std::string& name : names) {
        // The role's name contains the file name, so a failed check below prints which of them was
        // at fault.
        RoleEntry entry{std::to_string(id++), 1, "نام " + name};
        entry.fileName = name, entry.fileSize = std::to_string(body.size());
        entry.url = server.BaseUrl() + "/evil.png";
        entry.medalFileName = name, entry.medalFileSize = entry.fileSize, entry.medalUrl = entry.url;
        entries.push_back(entry);
    }
    ASSERT_TRUE(RunCatalogue(entries));
    // The names are turned down before anything is requested, not when the file is written.
    EXPECT_TRUE(server.Requested().empty());
    // A refused file name does not cost the role itself: each entry still becomes one, with the
    // default picture of team 1 in both places.
    ASSERT_EQ(roles->allRoles.size(), std::size(names));
    for (const RoleItem* role : roles->allRoles) {
        EXPECT_EQ(NameOf(role->image), "Sprites/DefaultRoleMafia") << role->name;
        EXPECT_EQ(NameOf(role->medalImage), "Sprites/DefaultRoleMafia") << role->name;
    }
    EXPECT_TRUE(Folder(data / "Roles").empty());
    // Completes the check above: the cache folder does exist, and nothing was written beside it,
    // where "../escape.png" would have ended up.
    EXPECT_EQ(Folder(data.path()), (std::set<std::string>{"Roles"}));
}

TEST_F(RolePicturesTest, AMissingBuiltInLeavesNoPictureAndUnreadableSizesAreNeverRequested) {
    // Listed as built in, but no such file is written to the resources folder.
    roles->rolesInRes = {"missing.png"};
    const std::string body = Serve("/p.png", RoleArt::Picture(2, 7));
    RoleEntry entry{"1", 2, "بی تصویر"};
    // The address does work, so the missing picture shows that being listed as built in rules out
    // a download, even when the built-in file cannot be found.
    entry.fileName = "missing.png", entry.url = server.BaseUrl() + "/p.png";
    // Begins with digits on purpose: it must count as unreadable and not be taken as 12.
    entry.medalFileName = "sized.png", entry.medalFileSize = "12kb", entry.medalUrl = entry.url;
    RoleEntry empty{"2", 0, "بی اندازه"};
    empty.fileName = "sized2.png", empty.fileSize = "", empty.url = entry.url;
    ASSERT_TRUE(RunCatalogue({entry, empty}));
    // A built-in that cannot be found leaves the place empty, whereas an unreadable size, checked
    // next, falls back to the team's picture.
    EXPECT_EQ(NameOf(Role(1).image), "(none)");
    EXPECT_EQ(NameOf(Role(1).medalImage), "Sprites/DefaultRoleNeutral");
    EXPECT_EQ(NameOf(Role(2).image), "Sprites/DefaultRoleVillage");
    EXPECT_TRUE(server.Requested().empty());
}

} // namespace
