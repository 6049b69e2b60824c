/*
 * Tests the layering rule on a list of folder pairs, then the scanner on a small temporary tree
 * with two known violations, and last the scanner on the real source tree, where one upward
 * include fails the run. Each test builds its table from MORVIK_LAYER_TABLE, so the expected
 * results depend on the build's own layer order. Moving a layer there can require new expectations
 * here.
 */
#include "tests/layers/LayerTable.h"
#include "tests/layers/UpwardIncludes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using morvik::test::FindUpwardIncludes;
using morvik::test::LayerTable;
using morvik::test::TempDir;

namespace {

LayerTable ProjectTable() {
    return LayerTable(MORVIK_LAYER_TABLE);
}

TEST(LayerTable, AllowsOnlyIncludesDownward) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // devserver and desktop are refused both ways because they share a rank; net to net passes as
    // the folder's own headers.
    const Case cases[] = {
        {"net", "engine", true},         {"net", "platform", true},       {"net", "net", true},
        {"net", "menu", false},          {"engine", "net", false},        {"platform", "engine", false},
        {"game", "menu", false},         {"menu", "game", true},          {"scenes", "menu", true},
        {"devserver", "desktop", false}, {"desktop", "devserver", false}, {"desktop", "scenes", true},
        {"tests", "desktop", true},      {"bench", "tests", true},        {"tests", "bench", false},
        {"net", "boost", true}, // not a project folder
    };
    auto table = ProjectTable();
    for (const auto& c : cases)
        EXPECT_EQ(table.MayInclude(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(UpwardIncludes, NamesFileLineAndBothLayers) {
    TempDir tree;
    tree.Write("net/Link.cpp", "#include \"net/Link.h\"\n"
                               "\n"
                               "  #  include \"menu/MenuSingleton.h\"\n"
                               "#include \"engine/Log.h\"\n");
    tree.Write("platform/Json.h", "// #include \"engine/Log.h\" stays a comment\n#include <string>\n");
    tree.Write("menu/Shop.cpp", "#include \"net/Link.h\"\n#include \"ui/Wiggler.h\"\n");
    tree.Write("devserver/Server.cpp", "#include \"net/Envelope.h\"\n#include \"desktop/lib/Window.h\"\n");
    // Would be an upward include, but .txt files are not scanned.
    tree.Write("engine/Notes.txt", "#include \"menu/NotCode.h\"\n");

    auto found = FindUpwardIncludes(tree.path(), ProjectTable());
    std::vector<std::string> described;
    for (const auto& f : found)
        described.push_back(f.Describe());
    // net is reported before devserver because folders are scanned in table order, not by name.
    EXPECT_EQ(described,
              (std::vector<std::string>{
                  "net/Link.cpp:3: net includes menu/MenuSingleton.h (layer menu, not below net)",
                  "devserver/Server.cpp:2: devserver includes desktop/lib/Window.h (layer desktop, not "
                  "below devserver)",
              }));
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].fromLayer, "net");
    EXPECT_EQ(found[0].toLayer, "menu");
    EXPECT_EQ(found[0].line, 3u);
}

TEST(UpwardIncludes, TheProjectTreeHasNone) {
    // ADD_FAILURE does not stop the loop, so one run lists every violation.
    auto found = FindUpwardIncludes(MORVIK_SOURCE_DIR, ProjectTable());
    for (const auto& f : found)
        ADD_FAILURE() << f.Describe();
}

} // namespace
