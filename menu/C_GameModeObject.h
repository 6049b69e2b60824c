#pragma once
// C_GameModeObject: one mode card of the mode selection: its texts, its count-down, and its banner and
// logo loaded through the image cache (folder "GM"). Cards are reused between lists; each set-up is
// tagged, so a picture that arrives for an older set-up is dropped rather than shown on the new mode.

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/CountDown.h"
#include "menu/GameMode.h"

#include <cstdint>

namespace morvik::menu {

class C_GameModeObject final : public engine::Component {
public:
    static constexpr float kDimmed = 0.5f;
    static constexpr engine::Color brown{0.36f, 0.25f, 0.18f, 1};

    GameMode gameMode;
    engine::Handle<engine::ui::Text> mainTitle, motto, description, countDown;
    engine::Handle<engine::ui::Image> logo, background;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;
    engine::Handle<engine::GameObject> loadingAnimation;
    engine::Handle<CountDown> timer;
    // Loaded pictures are handed on to the mode of the same id in the party's list.
    std::function<void(const GameMode&)> onPictures;

    // Binds the card's parts below its object; the button calls ChooseGameMode.
    void BindParts();
    void SetupGameMode(GameMode mode);
    // Only a card in state 1 can be chosen.
    void ChooseGameMode();
    uint64_t setups() const { return m_setup; }

private:
    void LoadPicture(bool banner);
    void Show();

    uint64_t m_setup = 0;
    startup::SpriteRequest m_request;
};

} // namespace morvik::menu
