/*
 * Switches five lists of layout components together, on at once or off after a wait in frames. At
 * most one switch-off is meant to be pending, and m_switchOff holds it so that the next SetEnable
 * can cancel it.
 */
#include "ui/LayoutComponentsHandler.h"

namespace morvik::ui {

namespace {

template <typename T>
void SwitchList(const std::vector<engine::Handle<T>>& list, bool on) {
    for (const auto& handle : list)
        if (T* component = handle.Get())
            component->SetEnabled(on);
}

} // namespace

void LayoutComponentsHandler::Start() {
    if (!m_told)
        m_switchOff = StartRoutine(SwitchOffAfter(times));
}

void LayoutComponentsHandler::SetEnable(bool isEnable) {
    m_told = true;
    if (m_switchOff) {
        StopRoutine(m_switchOff);
        m_switchOff = {};
    }
    if (isEnable)
        SwitchAll(true);
    else
        m_switchOff = StartRoutine(SwitchOffAfter(times));
}

// The count is copied when the routine starts, so changing times affects the next switch-off and
// not one already waiting.
engine::Routine LayoutComponentsHandler::SwitchOffAfter(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await engine::NextFrame{};
    SwitchAll(false);
}

void LayoutComponentsHandler::SwitchAll(bool on) {
    SwitchList(verticals, on);
    SwitchList(horizontals, on);
    SwitchList(grids, on);
    SwitchList(fitters, on);
    SwitchList(elements, on);
}

} // namespace morvik::ui
