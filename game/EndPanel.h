#pragma once
// EndPanel: the match screen's end panel: the winner line, the bonus line with its particles, the final
// player list, the end-screen mask, the exit button with its yes/no box, and the match's ways back to
// the menu (exit, the lost-connection retry, the window closing).

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/Text.h"
#include "game/CUIHandler.h"
#include "game/EndMasks.h"
#include "game/EndResults.h"
#include "ui/CTempButts.h"

#include <cstdint>
#include <string_view>

namespace morvik::net {
class CSvLink;
class GameLinkSeams;
} // namespace morvik::net

namespace morvik::game {

inline constexpr std::string_view kMusicSetting = "st_music";
inline constexpr std::string_view kExitTitle = "آیا از خروج اطمینان دارید؟";
inline constexpr std::string_view kExitWarning =
    "شما زنده اید،در صورت خروج به شما سکه و جام تعلق نمیگیرد و برای دقایقی حساب شما مسدود خواهد شد!";

class EndPanel final : public engine::Component {
public:
    static inline EndPanel* instance = nullptr;

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::GameObject> obj_GOExits;
    engine::Handle<engine::ui::Text> txt_Winner;
    engine::Handle<engine::ui::Text> txt_Winner2;
    engine::Handle<engine::ui::Text> txt_Winner_continune;
    engine::Handle<engine::ui::Text> txt_eTrophy;
    engine::Handle<engine::ui::Text> txt_eCoin;
    engine::Handle<engine::ParticleSystem> ptc_wonCoins;
    engine::Handle<engine::ParticleSystem> ptc_wonTrohpies;
    engine::ui::RowPool PL_rows;
    // What a final-list row's profile button asks for its player's profile through.
    engine::Handle<ui::CTempButts> rowButtons;
    // The results panel over the list: the rows' profile buttons show only once it has gone.
    engine::Handle<engine::GameObject> resultsPanel;
    engine::Handle<engine::ui::Image> sr_gameEndMask;

    engine::Handle<engine::GameObject> an_msgBox;
    engine::Handle<engine::ui::Text> txt_msgBoxTitle;
    engine::Handle<engine::ui::Text> txt_msgBoxSecondTitle;
    // -1 none, 0 no, 1 yes.
    int32_t MsgOption = -1;

    // The scene's link and the seams it leaves the menu through.
    engine::Handle<net::CSvLink> link;
    engine::Handle<net::GameLinkSeams> seams;
    engine::Handle<engine::GameObject> obj_LostConnection;

    void GameOver2(std::string_view winner, std::string_view colour, bool showAd);
    void SetPlayerLog2(const EndPlayers& players);
    void ShowBonus(const EndFigures& figures);
    void Exit();
    void MsgBoxOption(int32_t option);
    void Reconnect();

    // ---- End-screen masks ----
    enum class MaskState { None, Loading, Loaded, Failed };
    std::vector<GameEndMaskImage> gameEndMaskImages;
    MaskState maskState() const { return m_maskState; }
    void GetGameEndMask(std::string json);
    void ShowGameEndMask(int32_t id);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void LeaveToMenu();
    void ShowProfileButtons(bool shown);
    bool m_profileButtonsShown = false;
    std::vector<engine::Handle<engine::GameObject>> m_profileButtons;
    engine::Routine LoadMasks(std::vector<GameEndMaskImage> masks);
    engine::Routine ShowMaskWhenLoaded(int32_t id);

    MaskState m_maskState = MaskState::None;
    // The picture sr_gameEndMask shows, kept alive while it does.
    startup::SharedSprite m_shownMask;
};

// Writes the music switch back to its setting ("on" unless it was switched off).
void SaveMusicSwitch(std::string_view key);

} // namespace morvik::game
