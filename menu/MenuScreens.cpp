/*
 * Keeps a map from navigation names to screen records, each driven by an animation manager or by a
 * plain object switched on and off. Open and Close update the record first and then the visible
 * part, so the navigation's questions are answered from the record and not from the animation. A
 * body is switched off later by a routine, which a per-screen counter tells whether it is still
 * the latest.
 */
#include "menu/MenuScreens.h"

#include "engine/Log.h"

namespace morvik::menu {

// Adding a name again replaces the whole record, including its open state, page and counter.
void MenuScreens::Add(std::string name, morvik::ui::UIAnimationManager* manager, engine::GameObject* body) {
    Screen screen;
    screen.manager = engine::Handle<morvik::ui::UIAnimationManager>(manager);
    screen.body = engine::Handle<engine::GameObject>(body);
    m_screens[std::move(name)] = screen;
}

void MenuScreens::AddObject(std::string name, engine::GameObject* object) {
    Screen screen;
    screen.object = engine::Handle<engine::GameObject>(object);
    m_screens[std::move(name)] = screen;
}

bool MenuScreens::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

// Used by Open, Close and Extra, and logs an unknown name; the const overload behind Has, IsOpen,
// Page and Manager stays silent.
MenuScreens::Screen* MenuScreens::Find(std::string_view name) {
    const auto found = m_screens.find(name);
    if (found == m_screens.end()) {
        engine::Log::Warning("MenuScreens: no screen \"" + std::string(name) + "\"");
        return nullptr;
    }
    return &found->second;
}

const MenuScreens::Screen* MenuScreens::Find(std::string_view name) const {
    const auto found = m_screens.find(name);
    return found == m_screens.end() ? nullptr : &found->second;
}

void MenuScreens::Open(std::string_view name) {
    Screen* screen = Find(name);
    if (!screen)
        return;
    screen->open = true;
    screen->page = -1;
    // Outdates a switch-off still waiting. Close, Open, Close counts 1, 2, 3: the first routine
    // wakes with 1, finds 3 and stops, and only the last one switches the body off.
    ++screen->closings;
    if (auto* body = screen->body.Get())
        body->SetActive(true);
    if (auto* manager = screen->manager.Get())
        manager->Open();
    else if (auto* object = screen->object.Get())
        object->SetActive(true);
}

void MenuScreens::Close(std::string_view name) {
    Screen* screen = Find(name);
    if (!screen)
        return;
    screen->open = false;
    screen->page = -1;
    if (auto* manager = screen->manager.Get())
        manager->Close();
    else if (auto* object = screen->object.Get())
        object->SetActive(false);
    // The name is copied into a string, because the routine outlives the caller's view.
    if (screen->body)
        StartRoutine(SwitchOffBody(std::string(name), ++screen->closings));
}

engine::Routine MenuScreens::SwitchOffBody(std::string name, uint64_t closing) {
    co_await engine::WaitSeconds{kCloseSeconds};
    // Looked up afresh, since the record may have changed during the wait.
    const auto found = m_screens.find(name);
    if (found == m_screens.end() || found->second.open || found->second.closings != closing)
        co_return;
    if (auto* body = found->second.body.Get())
        body->SetActive(false);
}

// The page is recorded even without a manager, and the screen need not be open.
void MenuScreens::Extra(std::string_view name, int page) {
    Screen* screen = Find(name);
    if (!screen)
        return;
    screen->page = page;
    if (auto* manager = screen->manager.Get())
        manager->Extra(page);
}

bool MenuScreens::IsOpen(std::string_view name) const {
    const Screen* screen = Find(name);
    return screen && screen->open;
}

// An unknown name gives -1 too, the same as a screen with no page shown.
int MenuScreens::Page(std::string_view name) const {
    const Screen* screen = Find(name);
    return screen ? screen->page : -1;
}

morvik::ui::UIAnimationManager* MenuScreens::Manager(std::string_view name) const {
    const Screen* screen = Find(name);
    return screen ? screen->manager.Get() : nullptr;
}

} // namespace morvik::menu
