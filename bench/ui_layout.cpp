// Layout and draw-list build of a 2,000-widget screen: a scroll view of 400 rows of 5 widgets each,
// laid out by a vertical group of horizontal groups. Target: under 1 ms per frame on one core, for a
// full relayout as well as for a steady or scrolling frame.
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <string>

// Counts heap allocations so the benchmarks can report how many a frame makes (a steady frame: none).
namespace {
// Covers the whole program from its start, so users take a snapshot and report the difference.
size_t g_allocations = 0;
}

// Replaces the global operator for the whole program. The default array and nothrow forms call
// this one and are counted too; over-aligned allocations are not.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would look like running out of memory, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Must pair with the malloc above; free also accepts null.
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace morvik::engine;
using namespace morvik::engine::ui;

namespace {

constexpr int kRows = 400;

RectTransform& AddRect(GameObject& parent, const char* name) {
    return parent.AddChild(name).AddComponent<RectTransform>();
}

// Pointers into the scene, not owned: they are valid only while its objects live.
struct Screen {
    RectTransform* content = nullptr;
    Text* firstName = nullptr;
};

Screen BuildScreen(Scene& scene) {
    Screen screen;
    GameObject& root = scene.CreateObject("Canvas");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    RectTransform& view = AddRect(root, "scroll");
    view.Stretch();
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<Mask>();
    RectTransform& content = AddRect(view.gameObject(), "content");
    // Anchored along the view's top edge with the pivot at the top centre, the content takes the
    // view's width and grows downwards as rows are added.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    auto& list = content.gameObject().AddComponent<VerticalLayoutGroup>();
    list.SetSpacing(8);
    // Without this, spare height would be shared among the rows and they would not keep their 96
    // units.
    list.SetChildForceExpandHeight(false);
    // Sizes the content from its rows: 400 * 96 plus 399 gaps of 8 gives 41,592 units, before any
    // padding.
    content.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    view.gameObject().AddComponent<ScrollRect>().SetContent(&content);
    for (int r = 0; r < kRows; ++r) {
        RectTransform& row = AddRect(content.gameObject(), "row");
        row.gameObject().AddComponent<LayoutElement>().SetPreferredHeight(96);
        auto& cells = row.gameObject().AddComponent<HorizontalLayoutGroup>();
        cells.SetSpacing(12);
        cells.SetPadding({16, 16, 8, 8});
        cells.SetChildForceExpandWidth(false);
        AddRect(row.gameObject(), "avatar").gameObject().AddComponent<Image>();
        // Child 0 is the avatar only because it was added first; keep it ahead of the other cells.
        row.gameObject().GetChild(0)->AddComponent<LayoutElement>().SetPreferredWidth(80);
        Text& name = AddRect(row.gameObject(), "name").gameObject().AddComponent<Text>();
        name.SetText("Player " + std::to_string(r));
        // The only cell given a flexible width, so it takes up the row's spare space.
        name.gameObject().AddComponent<LayoutElement>().SetFlexibleWidth(1);
        AddRect(row.gameObject(), "score").gameObject().AddComponent<Text>().SetText(std::to_string(r * 17));
        AddRect(row.gameObject(), "badge").gameObject().AddComponent<Image>();
        RectTransform& invite = AddRect(row.gameObject(), "invite");
        invite.gameObject().AddComponent<Image>();
        invite.gameObject().AddComponent<Button>();
        if (r == 0)
            screen.firstName = &name;
    }
    screen.content = &content;
    return screen;
}

// The clock is declared before the engine that points to it, so it is destroyed after it. The draw
// list is kept between frames.
struct Fixture {
    ManualClock clock;
    Engine engine{&clock};
    Screen screen;
    DrawList list;

    Fixture() {
        Canvas::SetScreenSize({1080, 1920});
        screen = BuildScreen(engine.activeScene());
        // Two untimed frames settle the first layout and fill the draw list before a benchmark
        // takes its allocation snapshot.
        Step();
        Step();
    }
    void Step() {
        clock.Advance(1.0 / 60.0);
        engine.Frame();
        // Has to follow the frame, so that the list is built from the positions that frame
        // produced.
        DrawListBuilder::Build(list);
    }
};

void Report(benchmark::State& state, const Fixture& f, size_t allocationsBefore) {
    // The right side is evaluated before the map lookup on the left, so the entry this line
    // creates is not counted. kAvgIterations divides the total by the number of iterations.
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(g_allocations - allocationsBefore), benchmark::Counter::kAvgIterations);
    // Counts the five cells of each row, 2,000 in all, leaving out the rows and their containers.
    state.counters["widgets"] = kRows * 5;
    state.counters["commands"] = static_cast<double>(f.list.size());
    state.SetLabel("time per frame");
}

// Everything laid out again: a row's text changed, which reaches the whole list.
void BM_UiRelayoutAndDrawList(benchmark::State& state) {
    Fixture f;
    int n = 0;
    size_t allocations = g_allocations;
    for (auto _ : state) {
        // The row starts as "Player 0" and the first pass sets "Player zero", so the text really
        // changes on every frame.
        f.screen.firstName->SetText(n++ % 2 ? "Player 0" : "Player zero");
        f.Step();
    }
    Report(state, f, allocations);
}

// Nothing changed: the frame, the dirty checks and the draw list.
void BM_UiSteadyFrame(benchmark::State& state) {
    Fixture f;
    // Taken after the fixture is built, so the allocations for the screen itself are left out.
    size_t allocations = g_allocations;
    for (auto _ : state)
        f.Step();
    Report(state, f, allocations);
}

// Content moved every frame, as while scrolling: no layout, a new draw list.
void BM_UiScrollingFrame(benchmark::State& state) {
    Fixture f;
    float y = 0;
    size_t allocations = g_allocations;
    for (auto _ : state) {
        // Moves 40 units a frame up to 30,040, then returns to 0. That stays well within the
        // content's height, so rows remain in view.
        y = y > 30000 ? 0 : y + 40;
        f.screen.content->SetAnchoredPosition({0, y});
        f.Step();
    }
    Report(state, f, allocations);
}

// Layout alone, forced over the whole screen.
void BM_UiForceRebuild(benchmark::State& state) {
    Fixture f;
    size_t allocations = g_allocations;
    // Does not go through Step: the clock stands still and no draw list is built. The reported
    // command count is the one from the fixture's last frame, and the per-frame figures mean per
    // rebuild.
    for (auto _ : state)
        Layout::ForceRebuild(*f.screen.content);
    Report(state, f, allocations);
}

} // namespace

BENCHMARK(BM_UiRelayoutAndDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiSteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiScrollingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiForceRebuild)->Unit(benchmark::kMicrosecond);
