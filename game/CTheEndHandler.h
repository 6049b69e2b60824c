#pragma once
// CTheEndHandler: the results panel. It keeps the match's one end record, draws once the rewards and
// the level figures are both in (whatever their order), redraws when the booster changes, and runs the
// level and trophy counters the player's taps drive.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/EndResults.h"

#include <cstdint>
#include <functional>

namespace morvik::game {

class CTheEndHandler final : public engine::Component {
public:
    static inline CTheEndHandler* instance = nullptr;

    // ---- The panel ----
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::ui::Text> winner;
    engine::Handle<engine::ui::Text> cupsEarned;
    engine::Handle<engine::ui::Text> coinsEarned;
    engine::Handle<engine::ui::Text> energyEarned;
    engine::Handle<engine::ui::Text> roleScore;
    engine::Handle<engine::ui::Text> level;
    engine::Handle<engine::ui::Image> xpBar;
    engine::Handle<engine::ui::Image> xpBarEarned;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Animator> boostAnimation;
    engine::Handle<engine::ui::Text> boosterText;

    float currentBooster = 1;
    int32_t tap = 0;

    // Called with the figures each time the panel draws, so the end panel's bonus line follows.
    std::function<void(const EndFigures&)> onFigures;

    const EndResults& results() const { return m_results; }
    bool shown() const { return m_shown; }

    void SetWinner(const WinnerLook& look);
    void SetBonus(EndBonus bonus);
    void SetStats(EndStats stats);
    void SetBooster(float multiplier);
    void Tap();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Draw();
    engine::Routine LevelAnimation(int64_t experience, int64_t levelTotal, int64_t levelNumber,
                                   int64_t earned);
    engine::Routine CupsAnimation(EndFigures figures, int64_t from, int64_t to);

    EndResults m_results;
    bool m_shown = false;
    bool m_levelStarted = false;
    engine::RoutineHandle m_cups;
};

} // namespace morvik::game
