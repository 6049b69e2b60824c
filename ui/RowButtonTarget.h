#pragma once
// RowButtonTarget: what the list rows' buttons (CTempButts) reach in the scene above ui/: the screens
// that handle a clicked row, the waiting indicator, and the link that sends a row's request. The scene
// builder adds one per scene and gives the buttons a handle to it. Main thread only.

#include "engine/Component.h"

#include <string>

namespace morvik::engine {
class GameObject;
}

namespace morvik::ui {

// The row operations passed on to a screen with the row's button.
enum class RowOperation { NotifiClick, FriendInvite, JoinClan, InviteToClan, GetProfileWithID };

class RowButtonTarget : public engine::Component {
public:
    // Whether a link is up to take a request now.
    virtual bool HasLink() const = 0;
    virtual void ShowWaiting() = 0;
    // A whole message line, as the links' SendString takes it.
    virtual void SendLine(const std::string& line) = 0;
    // False when no screen of this scene handles the operation.
    virtual bool OnRow(RowOperation operation, engine::GameObject& row) = 0;
};

} // namespace morvik::ui
