/*
 * Builds a small canvas, steps the harness one frame and checks the JSON description of the object
 * tree that TreeDump gives. One test reads the result of Build in memory, the other lets Write put
 * it in a file and parses that file again. Both look objects up by their path from the root. The
 * text shaper is installed before a test adds any text, because the dump holds a text both as it
 * was set and as it is shown.
 */
#include "desktop/lib/TreeDump.h"

#include "desktop/lib/TextHooks.h"
#include "engine/AudioSource.h"
#include "platform/RtlShaper.h"
#include "tests/engine/AudioTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiBuild.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace morvik;
using namespace morvik::engine::ui;
using nlohmann::json;

namespace {

class TreeDumpTest : public test::UiTest {
protected:
    TreeDumpTest() { desktop::TextHooks::InstallShaper(); }

    // Gives the first object with this path, or null when there is none, so a test can assert on
    // it before reading fields. The pointer leads into the dump passed in and is valid only as
    // long as that dump lives unchanged.
    static const json* Entry(const json& dump, const std::string& path) {
        for (const json& entry : dump.at("objects"))
            if (entry.at("path") == path)
                return &entry;
        return nullptr;
    }
};

TEST_F(TreeDumpTest, ListsObjectsWithTextsAsSetAndAsShown) {
    const std::string persian = "سلام دنیا";
    Text& title = test::AddText(canvasObject(), "txt_title", persian);
    title.SetRtl(true);
    test::AddText(canvasObject(), "txt_score", "Score 12");
    auto& panel = test::AddRect(canvasObject(), "panel", {200, 200}).gameObject();
    test::AddImage(panel, "img_bar", {100, 20}).SetFillAmount(0.25f);
    // Only the panel's own flag is cleared. Its child img_bar keeps active true and turns false in
    // activeInHierarchy alone, which is how the dump tells the two apart.
    panel.SetActive(false);
    auto clip = test::SineClip(440, 1.5);
    auto& voice = canvasObject().AddComponent<engine::AudioSource>();
    // Play on awake is off for both sources, so the playing state in the dump comes from the
    // explicit Play call and the second source stays silent.
    voice.SetPlayOnAwake(false);
    voice.SetClip(clip.get());
    voice.Play();
    auto& silent = panel.AddComponent<engine::AudioSource>();
    silent.SetPlayOnAwake(false);
    h.Step();

    json dump = desktop::TreeDump::Build();
    EXPECT_TRUE(dump.at("scene").contains("name"));
    EXPECT_GE(dump.at("frame").get<uint64_t>(), 1u);

    const json* titleEntry = Entry(dump, "Canvas/txt_title");
    ASSERT_TRUE(titleEntry);
    EXPECT_EQ(titleEntry->at("text").at("set"), persian);
    EXPECT_EQ(titleEntry->at("text").at("shown"), platform::RtlShaper::Shape(persian));
    const json* scoreEntry = Entry(dump, "Canvas/txt_score");
    ASSERT_TRUE(scoreEntry);
    EXPECT_EQ(scoreEntry->at("text").at("shown"), "Score 12") << "left-to-right text is shown as set";

    const json* panelEntry = Entry(dump, "Canvas/panel");
    const json* barEntry = Entry(dump, "Canvas/panel/img_bar");
    ASSERT_TRUE(panelEntry && barEntry) << "inactive objects are listed too";
    EXPECT_EQ(panelEntry->at("active"), false);
    EXPECT_EQ(barEntry->at("active"), true);
    EXPECT_EQ(barEntry->at("activeInHierarchy"), false);
    // 0.25 is exact in binary, so the float that was set equals the double in the JSON without a
    // tolerance.
    EXPECT_EQ(barEntry->at("image").at("fillAmount"), 0.25);
    EXPECT_FALSE(panelEntry->contains("text"));
    // Comparing the whole object also rules out further keys. A source without a clip has a null
    // length, not 0, while an object without a source has no audio key at all.
    EXPECT_EQ(panelEntry->at("audio"), json({{"playing", false}, {"clipSeconds", nullptr}}));
    const json* canvasEntry = Entry(dump, "Canvas");
    ASSERT_TRUE(canvasEntry);
    EXPECT_EQ(canvasEntry->at("audio").at("playing"), true);
    EXPECT_NEAR(canvasEntry->at("audio").at("clipSeconds").get<double>(), 1.5, 1e-6);
    EXPECT_FALSE(barEntry->contains("audio"));

    std::vector<std::string> order;
    for (const json& entry : dump.at("objects"))
        order.push_back(entry.at("path"));
    // An absent path would give the size of the list and so sort last; the paths compared below
    // have all been found by the assertions above.
    auto at = [&](const std::string& path) {
        return std::find(order.begin(), order.end(), path) - order.begin();
    };
    EXPECT_LT(at("Canvas"), at("Canvas/txt_title"));
    EXPECT_LT(at("Canvas/txt_title"), at("Canvas/txt_score")) << "siblings in order, parents first";
    EXPECT_LT(at("Canvas/panel"), at("Canvas/panel/img_bar"));
}

TEST_F(TreeDumpTest, WritesValidJsonEvenForBrokenText) {
    // The byte 0xFF cannot occur in UTF-8, and the JSON library's dump throws on such a string by
    // default. The text is therefore expected back with U+FFFD, the bytes EF BF BD, in its place.
    test::AddText(canvasObject(), "txt_bad", "ok\xFF");
    h.Step();
    test::TempDir dir;
    auto written = desktop::TreeDump::Write(dir / "tree.json");
    ASSERT_TRUE(written) << written.error();
    std::ifstream in(dir / "tree.json");
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception, which the next line checks.
    json dump = json::parse(in, nullptr, false);
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(Entry(dump, "Canvas/txt_bad")->at("text").at("set"), "ok\xEF\xBF\xBD");

    // Write does not make the missing folder but returns an error, whose text has to start with
    // its own name.
    auto refused = desktop::TreeDump::Write(dir / "missing" / "tree.json");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().rfind("TreeDump: ", 0), 0u);
}

} // namespace
