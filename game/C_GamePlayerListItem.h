#pragma once
// C_GamePlayerListItem: one row of the match's player list (row i for client index i): the number, the
// name, the vote count, the two target checks with their marks, the cross-out of a dead player and the
// button that opens the options box about the row's player.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace morvik::game {

class C_GamePlayerListItem {
public:
    int32_t id = 0; // the row's client index
    std::string playerName;
    engine::Handle<engine::GameObject> row;
    engine::Handle<engine::ui::Text> name;
    engine::Handle<engine::ui::Text> number;
    engine::Handle<engine::ui::Text> voteCount;
    engine::Handle<engine::ui::Button> check1;
    engine::Handle<engine::ui::Button> check2;
    engine::Handle<engine::GameObject> check1_x;
    engine::Handle<engine::GameObject> check2_x;
    engine::Handle<engine::ui::Text> cross;
    engine::Handle<engine::GameObject> xCross;
    engine::Handle<engine::ui::Button> options; // opens the options box about this row's player

    // Binds the row's widgets below `object`; false when one is missing.
    bool Bind(engine::GameObject& object, int32_t index);

    void Setup(const std::string& shownName);
    void ActivateCheck1(bool on);
    void ActivateCheck2(bool on);
    void ToggleCheck1(bool on);
    void ToggleCheck2(bool on);
    bool IsCheck1Shown() const;
    bool IsCheck2Shown() const;
    bool IsMark1Shown() const;
    bool IsMark2Shown() const;
    // -1 hides the count (it reads "0" when shown next); any other value is shown.
    void Voted(int32_t votes);
    // Strikes the row out at the player's death, coloured by the revealed role's team (-1 none).
    void Cross(int32_t team, bool hasRole);
};

} // namespace morvik::game
