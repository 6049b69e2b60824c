#pragma once
// ReportBox: the report dialog of a profile, one in each scene. It keeps the reported player's user id
// and sends the typed reason on the scene's own link: the menu link in the menu, the game link in a match.

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/InputField.h"

#include <string>

namespace morvik::game {

class ReportBox final : public engine::Component {
public:
    bool isMenu = false;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> box;
    std::string currentID;
    engine::Handle<engine::ui::InputField> reasonField;

    void Open(std::string id);
    // Sends when the id is a user id; a box opened without one only closes.
    void Send();
    void Close();
};

} // namespace morvik::game
