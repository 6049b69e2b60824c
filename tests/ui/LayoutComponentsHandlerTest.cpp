/*
 * Checks when LayoutComponentsHandler switches its listed layout components on and off. Switching
 * on works at once, while switching off waits for `times` frames so that the layout can settle
 * first. Starting up schedules such a switch-off too, and a later call to SetEnable replaces one
 * that is still pending. The tests step single frames and count the enabled components.
 */
#include "ui/LayoutComponentsHandler.h"
#include "tests/support/UiBuild.h"

#include <vector>

using namespace morvik;
using namespace morvik::engine::ui;
using engine::Handle;
using ui::LayoutComponentsHandler;

namespace {

class LayoutSwitch : public test::UiTest {
protected:
    LayoutSwitch() {
        engine::GameObject& list = test::AddRect(canvasObject(), "List", {400, 800}).gameObject();
        auto& column =
            test::AddRect(list, "Column", {400, 400}).gameObject().AddComponent<VerticalLayoutGroup>();
        auto& row = test::AddRect(list, "Row", {400, 100}).gameObject().AddComponent<HorizontalLayoutGroup>();
        auto& grid = test::AddRect(list, "Grid", {400, 300}).gameObject().AddComponent<GridLayoutGroup>();
        auto& fitter = column.gameObject().AddComponent<ContentSizeFitter>();
        auto& element =
            test::AddRect(column.gameObject(), "Cell", {100, 40}).gameObject().AddComponent<LayoutElement>();
        // A list entry whose component has gone is skipped.
        auto& gone = test::AddRect(list, "Gone", {10, 10}).gameObject().AddComponent<LayoutElement>();

        handler = &list.AddComponent<LayoutComponentsHandler>();
        handler->verticals = {Handle<VerticalLayoutGroup>(column)};
        handler->horizontals = {Handle<HorizontalLayoutGroup>(row)};
        handler->grids = {Handle<GridLayoutGroup>(grid)};
        handler->fitters = {Handle<ContentSizeFitter>(fitter)};
        // The entry that goes away stands first, so a handler that stopped at it instead of
        // skipping it would leave the live element unswitched.
        handler->elements = {Handle<LayoutElement>(gone), Handle<LayoutElement>(element)};
        // `gone` is left out, since this list holds raw pointers and its component is destroyed on
        // the next line.
        components = {&column, &row, &grid, &fitter, &element};
        engine::GameObject::Destroy(&gone);
    }

    // Counts the listed components switched on.
    int CountOn() const {
        int on = 0;
        for (auto* c : components)
            on += c->enabled() ? 1 : 0;
        return on;
    }
    // Must equal the number of entries in `components`.
    static constexpr int kAll = 5;

    LayoutComponentsHandler* handler = nullptr;
    std::vector<engine::Component*> components;
};

TEST_F(LayoutSwitch, StartLaysOutOnceThenFreezes) {
    h.Step(); // Start
    // One frame short of the limit. With `times` at 5, these are four frames with the layout still
    // on, and the fifth turns it off.
    h.Step(handler->times - 1);
    EXPECT_EQ(CountOn(), kAll);
    h.Step();
    EXPECT_EQ(CountOn(), 0);
}

TEST_F(LayoutSwitch, OnAtOnceAndOffExactlyTimesFramesLater) {
    for (int times : {0, 1, 5}) {
        SCOPED_TRACE(times);
        handler->times = times;
        // Enough frames for the start-up or the previous round's switch-off to run out, as the
        // largest `times` here is 5.
        h.Step(6);
        handler->SetEnable(true);
        EXPECT_EQ(CountOn(), kAll);
        handler->SetEnable(false);
        // With `times` at 0 the loop is skipped, and the components must be off straight after the
        // call.
        for (int frame = 0; frame < times; ++frame) {
            EXPECT_EQ(CountOn(), kAll) << "after " << frame << " frames";
            h.Step();
        }
        EXPECT_EQ(CountOn(), 0);
        h.Step(3);
        EXPECT_EQ(CountOn(), 0);
    }
}

TEST_F(LayoutSwitch, ASecondRebuildGetsItsFullFrames) {
    h.Step(6);
    handler->SetEnable(true);
    handler->SetEnable(false);
    h.Step(3);
    // The next rebuild starts while the first is winding down.
    handler->SetEnable(true);
    h.Step();
    handler->SetEnable(false);
    // With `times` at 5 the first countdown, had it survived, would run out in the first of these
    // frames, because four of its frames have already passed.
    h.Step(handler->times - 1);
    EXPECT_EQ(CountOn(), kAll);
    h.Step();
    EXPECT_EQ(CountOn(), 0);
}

TEST_F(LayoutSwitch, SwitchingOnCancelsAPendingSwitchOff) {
    h.Step(); // Start: the start-up switch-off is pending
    h.Step(2);
    handler->SetEnable(true);
    // Far more frames than remained of the pending switch-off, so one that was not cancelled would
    // show.
    h.Step(20);
    EXPECT_EQ(CountOn(), kAll);
}

} // namespace
