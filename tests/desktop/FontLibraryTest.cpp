// The faces the desktop draws with: Arabic-script runs in Noto Sans Arabic when it is installed, the
// rest in DejaVu Sans.
#include "desktop/lib/FontLibrary.h"
#include "tests/desktop/FacesFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using morvik::desktop::FontLibrary;
using Face = FontLibrary::Face;

using FontLibraryTest = morvik::test::FacesTest;

// The main face sets the measure: a form it draws must not vanish when the run goes to the Persian
// face, while a form both lack is no failure.
TEST_F(FontLibraryTest, ThePersianFaceProvidesEveryPresentationFormTheMainFaceDoes) {
    TTF_Font* main = fonts->At(20);
    TTF_Font* persian = fonts->At(20, Face::Persian);
    ASSERT_TRUE(main && persian);
    std::vector<std::string> missing;
    int provided = 0;
    // U+FEFF is the shaper's lam-alef placeholder, dropped before drawing.
    for (auto [first, last] : {std::pair{0xFB50, 0xFDFF}, std::pair{0xFE70, 0xFEFE}})
        for (Uint32 point = first; point <= static_cast<Uint32>(last); ++point) {
            if (!TTF_GlyphIsProvided32(main, point))
                continue;
            ++provided;
            // Listed in decimal, so U+FB50 would show as 64336.
            if (!TTF_GlyphIsProvided32(persian, point))
                missing.push_back(std::to_string(point));
        }
    // Guards against an empty pass: if the main face had none of these forms, nothing could be
    // missing.
    EXPECT_GT(provided, 200);
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " forms missing, the first " << missing.front();
}

TEST_F(FontLibraryTest, CutsTextIntoRunsByFaceWithSpacesAndDigitsInTheRunTheyStandIn) {
    struct Case {
        std::string text;
        std::vector<std::pair<std::string, Face>> runs;
    };
    // Three presentation forms, already shaped, since Runs is given text as it will be drawn.
    const std::string salam = "\uFEE3\uFEFC\uFEB3";
    // The face changes only at a letter of the other script. Before any Persian letter "(3) "
    // belongs to Main, but after one " (3) <" stays Persian until the "c" of "color". Empty text
    // still gives one empty Main run, not none.
    const Case cases[] = {
        {"Play 3", {{"Play 3", Face::Main}}},
        {salam + " " + salam, {{salam + " " + salam, Face::Persian}}},
        {"(3) " + salam, {{"(3) ", Face::Main}, {salam, Face::Persian}}},
        {salam + " (3) <color=#BF0000FF>",
         {{salam + " (3) <", Face::Persian}, {"color=#BF0000FF>", Face::Main}}},
        {"", {{"", Face::Main}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, Face>> runs;
        for (const auto& run : fonts->Runs(c.text))
            runs.emplace_back(std::string(run.text), run.face);
        EXPECT_EQ(runs, c.runs) << c.text;
    }
    float parts = fonts->Width("(3) ", 20) + fonts->Width(salam, 20);
    EXPECT_FLOAT_EQ(fonts->Width("(3) " + salam, 20), parts) << "a text is as wide as its runs";
    EXPECT_FLOAT_EQ(fonts->LineHeight(20), static_cast<float>(TTF_FontLineSkip(fonts->At(20))))
        << "lines keep the main face's height";
    // A negative shift moves the run up.
    EXPECT_LT(fonts->BaselineShift(20, Face::Persian), 0)
        << "Noto's taller ascent is lifted onto DejaVu's baseline";
    EXPECT_EQ(fonts->BaselineShift(20, Face::Main), 0);
}

// Does not use the fixture, which would skip the test where the Persian face is not installed.
TEST(FontLibraryAlone, WithoutAPersianFaceEverythingIsOneMainRun) {
    auto main = FontLibrary::FindDefault();
    if (!main)
        GTEST_SKIP() << "DejaVu Sans is missing";
    // Opened with the main face alone even if the other is installed, so the outcome does not
    // depend on the machine.
    auto fonts = FontLibrary::Open(*main);
    ASSERT_TRUE(fonts);
    // With both faces this text would be cut in two after "Play ".
    auto runs = (*fonts)->Runs("Play \uFEE3\uFEFC\uFEB3");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].face, Face::Main);
    EXPECT_EQ((*fonts)->At(20, Face::Persian), (*fonts)->At(20))
        << "the Persian face falls back to the main one";
}

} // namespace
