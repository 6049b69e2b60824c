#pragma once
// LayoutComponentsHandler: keeps a list screen's layout groups, size fitters and layout elements
// switched on only around a rebuild. SetEnable(true) switches every listed component on at once;
// SetEnable(false) switches them all off `times` frames later, when the layout has settled, so the
// laid-out positions stay as they are and cost nothing between rebuilds. Lists are laid out once and
// then frozen the same way when the component starts.
//
// Every SetEnable call replaces a switch-off still pending from an earlier one: a rebuild that begins
// while the previous one winds down keeps its full `times` frames instead of being frozen half-way.
// Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace morvik::ui {

class LayoutComponentsHandler final : public engine::Component {
public:
    // Set by the scene; entries that no longer resolve are skipped.
    std::vector<engine::Handle<engine::ui::VerticalLayoutGroup>> verticals;
    std::vector<engine::Handle<engine::ui::HorizontalLayoutGroup>> horizontals;
    std::vector<engine::Handle<engine::ui::GridLayoutGroup>> grids;
    std::vector<engine::Handle<engine::ui::ContentSizeFitter>> fitters;
    std::vector<engine::Handle<engine::ui::LayoutElement>> elements;
    // Frames the components stay on after SetEnable(false); 0 or less switches them off at once.
    int times = 5;

    void SetEnable(bool isEnable);

protected:
    void Start() override;

private:
    engine::Routine SwitchOffAfter(int frames);
    void SwitchAll(bool on);

    engine::RoutineHandle m_switchOff;
    // A SetEnable before Start takes the place of the start-up switch-off.
    bool m_told = false;
};

} // namespace morvik::ui
