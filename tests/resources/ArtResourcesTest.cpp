// The generated art: the files under resources/Art/ are what ArtCatalogue draws (or, with
// MORVIK_WRITE_RESOURCES=1, are written by it), nothing else lies there, they stay small, and the
// pictures that screens tell apart are told apart.

#include "engine/Resources.h"
#include "platform/ImageCodec.h"
#include "tests/support/ArtCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::test;
namespace fs = std::filesystem;

namespace {

const fs::path kShipped = MORVIK_RESOURCES_DIR;
constexpr uintmax_t kArtBudget = 5u * 1024 * 1024;
// A channel may differ by this much: float rounding can move a value across a step at another
// optimisation level or libm; a changed drawing moves far more.
constexpr int kTolerance = 1;

bool Writing() {
    const char* write = std::getenv("MORVIK_WRITE_RESOURCES");
    return write && std::string(write) == "1";
}

// Pixels of `a` and `b` (same size) whose channels differ by more than `threshold`.
size_t DifferingPixels(const platform::DecodedImage& a, const platform::DecodedImage& b, int threshold) {
    size_t count = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        for (size_t k = 0; k < 4; ++k)
            if (std::abs(int{a.rgba[i + k]} - int{b.rgba[i + k]}) > threshold) {
                ++count;
                break;
            }
    return count;
}

// Why the committed file is not the drawing, or empty when it is.
std::string Mismatch(const ArtPicture& picture, const platform::DecodedImage& drawn) {
    auto bytes = engine::Resources::LoadBytes(picture.path);
    if (!bytes)
        return "missing";
    auto committed = platform::DecodeImage(*bytes);
    if (!committed)
        return committed.error();
    if (committed->width != drawn.width || committed->height != drawn.height)
        return "is " + std::to_string(committed->width) + "x" + std::to_string(committed->height) +
               ", drawn " + std::to_string(drawn.width) + "x" + std::to_string(drawn.height);
    if (size_t count = DifferingPixels(*committed, drawn, kTolerance))
        return std::to_string(count) + " pixels differ";
    return {};
}

std::map<std::string, platform::DecodedImage> Draw(const std::set<std::string>& paths) {
    std::map<std::string, platform::DecodedImage> drawn;
    for (const ArtPicture& picture : ArtCatalogue::Pictures())
        if (paths.contains(picture.path))
            drawn[picture.path] = picture.Draw();
    return drawn;
}

TEST(ArtResources, CommittedPicturesAreWhatTheGeneratorDraws) {
    const std::vector<ArtPicture> pictures = ArtCatalogue::Pictures();
    if (Writing()) {
        for (const ArtPicture& picture : pictures) {
            auto png = platform::EncodePng(picture.Draw());
            ASSERT_TRUE(png) << png.error();
            fs::create_directories((kShipped / picture.path).parent_path());
            std::ofstream(kShipped / picture.path, std::ios::binary)
                .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
        }
        GTEST_SKIP() << "wrote " << pictures.size() << " pictures";
    }
    std::string differing;
    for (const ArtPicture& picture : pictures) {
        const platform::DecodedImage drawn = picture.Draw();
        ASSERT_EQ(drawn.width, picture.width);
        if (std::string why = Mismatch(picture, drawn); !why.empty())
            differing += "\n  " + picture.path + ": " + why;
    }
    EXPECT_TRUE(differing.empty()) << "not what the generator draws (write the resources again):"
                                   << differing;
}

TEST(ArtResources, TheArtFolderHoldsOnlyTheGeneratedPicturesAndTheirListWithinBudget) {
    std::set<std::string> generated;
    for (const ArtPicture& picture : ArtCatalogue::Pictures()) {
        EXPECT_TRUE(generated.insert(picture.path).second) << "drawn twice: " << picture.path;
        EXPECT_EQ(picture.path.substr(picture.path.size() - 4), ".png") << picture.path;
    }
    uintmax_t total = 0;
    std::string strays;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kShipped / "Art")) {
        if (!entry.is_regular_file())
            continue;
        const std::string name = fs::relative(entry.path(), kShipped).generic_string();
        total += entry.file_size();
        if (name != "Art/README.md" && !generated.contains(name))
            strays += "\n  " + name;
    }
    EXPECT_TRUE(strays.empty()) << "not made by the generator:" << strays;
    EXPECT_LT(total, kArtBudget);
}

// Sets of pictures a screen shows side by side or one after another: each must differ from every
// other of its set in a good share of its pixels, not in a stray dot.
TEST(ArtResources, PicturesOfASetAreClearlyDistinct) {
    struct Set {
        std::string what;
        std::vector<std::string> paths;
    };
    std::vector<Set> sets;
    const auto add = [&sets](std::string what, auto&& name, int count) {
        Set set{std::move(what), {}};
        for (int i = 0; i < count; ++i)
            set.paths.push_back(name(i));
        sets.push_back(std::move(set));
    };
    const auto two = [](int i) { return (i < 10 ? "0" : "") + std::to_string(i); };
    add(
        "houses", [&](int i) { return "Art/Village/house" + two(i) + "_front_day.png"; }, 16);
    add(
        "house views",
        [](int i) {
            constexpr const char* kViews[] = {"front_day", "back_day", "front_night", "back_night"};
            return "Art/Village/house07_" + std::string(kViews[i]) + ".png";
        },
        4);
    add(
        "avatars", [](int i) { return "Art/UI/avatar" + std::to_string(i) + ".png"; }, 8);
    add(
        "skins", [](int i) { return "Art/Characters/skin" + std::to_string(i) + "_front_0.png"; }, 4);
    add(
        "walking frames",
        [](int i) {
            return "Art/Characters/skin1_" + std::string(i < 3 ? "front_" : "back_") + std::to_string(i % 3) +
                   ".png";
        },
        6);
    add(
        "maps",
        [](int i) { return std::string(i ? "Art/Village/map_night.png" : "Art/Village/map_day.png"); }, 2);
    add(
        "teams",
        [](int i) {
            constexpr const char* kTeams[] = {"village", "mafia", "neutral"};
            return "Art/Roles/" + std::string(kTeams[i]) + ".png";
        },
        3);

    std::set<std::string> wanted;
    for (const Set& set : sets)
        wanted.insert(set.paths.begin(), set.paths.end());
    const auto drawn = Draw(wanted);
    for (const Set& set : sets) {
        SCOPED_TRACE(set.what);
        for (size_t i = 0; i < set.paths.size(); ++i) {
            ASSERT_TRUE(drawn.contains(set.paths[i])) << "not drawn: " << set.paths[i];
            for (size_t j = 0; j < i; ++j) {
                const auto& a = drawn.at(set.paths[i]);
                const auto& b = drawn.at(set.paths[j]);
                ASSERT_EQ(a.rgba.size(), b.rgba.size()) << set.paths[i] << " and " << set.paths[j];
                EXPECT_GT(DifferingPixels(a, b, 32), a.rgba.size() / 4 / 50)
                    << set.paths[i] << " and " << set.paths[j];
            }
        }
    }
}

// The spinner is turned and the round pieces are laid on any background: nothing may show in their
// corners.
TEST(ArtResources, TurnedAndRoundPicturesHaveClearCorners) {
    std::set<std::string> round = {"Art/UI/spinner.png", "Art/UI/coin.png", "Art/UI/badge.png"};
    for (int i = 0; i < 8; ++i)
        round.insert("Art/UI/avatar" + std::to_string(i) + ".png");
    const auto drawn = Draw(round);
    ASSERT_EQ(drawn.size(), round.size());
    for (const auto& [path, image] : drawn) {
        SCOPED_TRACE(path);
        EXPECT_EQ(image.width, image.height);
        const size_t w = static_cast<size_t>(image.width);
        for (size_t corner : {size_t{0}, w - 1, (w - 1) * w, w * w - 1})
            EXPECT_EQ(image.rgba[corner * 4 + 3], 0) << "corner pixel " << corner;
    }
}

} // namespace
