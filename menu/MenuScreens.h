#pragma once
// MenuScreens: the menu's screens by the names the navigation uses ("anm_Butts", "settings"...). A screen
// is opened, closed and paged through its UIAnimationManager, or, for a plain object such as the header,
// shown and hidden. It remembers whether each screen was last opened or closed, which is what the
// navigation asks ("is the play screen up?"). An unknown name is logged and nothing happens.
//
// A screen may name its body (the group its animator fades): the body is switched off once a closing has
// had kCloseSeconds to play, so a closed screen neither takes clicks nor counts as shown, and on again
// before it opens.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/UIAnimationManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace morvik::menu {

class MenuScreens final : public engine::Component {
public:
    static constexpr double kCloseSeconds = 0.6;

    void Add(std::string name, morvik::ui::UIAnimationManager* manager, engine::GameObject* body = nullptr);
    void AddObject(std::string name, engine::GameObject* object);
    bool Has(std::string_view name) const;

    void Open(std::string_view name);
    void Close(std::string_view name);
    void Extra(std::string_view name, int page);
    bool IsOpen(std::string_view name) const;
    // The page last shown by Extra since the screen opened; -1 for none.
    int Page(std::string_view name) const;
    morvik::ui::UIAnimationManager* Manager(std::string_view name) const;

private:
    struct Screen {
        engine::Handle<morvik::ui::UIAnimationManager> manager;
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::GameObject> body;
        bool open = false;
        int page = -1;
        // Counts closings, so a body is switched off only by the latest one.
        uint64_t closings = 0;
    };
    engine::Routine SwitchOffBody(std::string name, uint64_t closing);
    Screen* Find(std::string_view name);
    const Screen* Find(std::string_view name) const;

    std::map<std::string, Screen, std::less<>> m_screens;
};

} // namespace morvik::menu
