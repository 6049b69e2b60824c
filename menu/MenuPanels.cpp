/*
 * Builds one panel per row of a fixed table, all from the same layout file, so that the menu's
 * navigation can be walked through before the real screens exist. Each panel is loaded and bound,
 * titled, given its back and link buttons, then registered with the screens under its navigation
 * name and closed. Link buttons go through the shell's OnButtons, the same entry a back button
 * with a name uses.
 */
#include "menu/MenuPanels.h"

#include "engine/ui/LayoutTree.h"
#include "engine/ui/ScreenLoad.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuScreens.h"
#include "ui/ScreenAnimations.h"

#include <string>

namespace morvik::menu {

using engine::ui::LayoutBinder;

// The animations are attached before the lookup, since the manager read from the root comes from
// them. A panel without a manager could not be opened or closed by name, so that counts as a
// failed binding.
MenuPanelWidgets BindMenuPanel(LayoutBinder& binder) {
    morvik::ui::AttachScreenAnimations(binder);
    MenuPanelWidgets w;
    w.manager = binder.root().GetComponent<morvik::ui::UIAnimationManager>();
    if (!w.manager)
        binder.Fail("", "has no animations");
    w.txt_title = binder.Bind<engine::ui::Text>("main/bg/txt_title");
    w.txt_body = binder.Bind<engine::ui::Text>("main/bg/txt_body");
    w.butt_back = binder.Bind<engine::ui::Button>("main/bg/butt_back");
    w.links = binder.Pool("main/bg/Links/butt_link");
    return w;
}

// Built on the first call and kept for the rest of the run. The string views point at literals, so
// they stay valid. For example, "reward" gets five link buttons and, with no back name, returns
// through the shell's BackUp.
const std::vector<EmptyPanel>& EmptyPanels() {
    static const std::vector<EmptyPanel> panels = {
        {"settings", "settings", {"iconhelp"}},
        {"reward", "reward", {"lottery", "wheel", "wheel_back", "wheel_back2", "firstVorud"}},
        {"an_guide2", "guide", {}},
        {"news", "news", {}},
        {"friends", "friend", {"friend_add"}},
        {"notifications", "notifi", {}},
        {"leaderboard", "leaderboard", {}},
        {"newShop", "shop", {}, kCloseItself},
        {"lottery", "lottery", {}},
        {"anm_Clans", "clan", {"clanlist", "clancreate", "clansearch"}},
        {"anm_Choose", "choose", {}, kCloseItself},
    };
    return panels;
}

namespace {

// The names are copied into strings the listener owns, while the shell and the screens are
// captured by reference and must outlive the button.
void WireBack(engine::ui::Button& back, const EmptyPanel& panel, CMenuUIHandle& shell, MenuScreens& screens) {
    const std::string screen(panel.screen);
    const std::string name(panel.back);
    back.onClick.AddListener(shell, [&shell, &screens, screen, name] {
        if (name.empty()) {
            shell.BackUp();
        } else if (name == kCloseItself) {
            // The panel does the whole step back itself: for "newShop" it closes "newShop", opens
            // "anm_Butts" and sets the phase to "main", without going through BackUp.
            screens.Close(screen);
            screens.Open("anm_Butts");
            shell.menuPhase = "main";
        } else {
            shell.OnButtons(name);
        }
    });
}

} // namespace

// Each widget is checked on its own, so a panel that failed to load still gets its entry in the
// result and the order keeps matching the table.
std::vector<MenuPanelWidgets> LoadEmptyPanels(engine::GameObject& parent, CMenuUIHandle& shell,
                                              MenuScreens& screens) {
    std::vector<MenuPanelWidgets> loaded;
    for (const EmptyPanel& panel : EmptyPanels()) {
        auto [w, tree] = engine::ui::LoadScreen<MenuPanelWidgets>(kMenuPanelScreen, parent, BindMenuPanel);
        if (tree)
            tree->gameObject().SetName(std::string(panel.title));
        if (w.txt_title)
            w.txt_title->SetText(std::string(panel.title));
        if (w.butt_back)
            WireBack(*w.butt_back, panel, shell, screens);
        // One pooled row per link: five for "reward", none for "news".
        const auto rows = w.links.Show(panel.links.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string name(panel.links[i]);
            if (auto* label = rows[i]->Find("txt"))
                if (auto* text = label->GetComponent<engine::ui::Text>())
                    text->SetText(name);
            if (auto* button = rows[i]->GetComponent<engine::ui::Button>())
                button->onClick.AddListener(shell, [&shell, name] { shell.OnButtons(name); });
        }
        // Registered before the Close below, which finds the screen by name. The "main" child
        // becomes the body that is switched off; without a tree there is no body.
        screens.Add(std::string(panel.screen), w.manager, tree ? tree->gameObject().Find("main") : nullptr);
        // Closed from the start, so the body switches off.
        screens.Close(panel.screen);
        loaded.push_back(std::move(w));
    }
    return loaded;
}

} // namespace morvik::menu
