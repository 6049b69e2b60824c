#pragma once
// CTempButts: the operations that list rows' buttons are bound to in the scene. Each one takes the
// button just clicked (the event system's selected object), whose name is the id of what its row
// shows (a user name, a user id, a clan id), and hands it, or its name, to a menu, clan-screen or
// match operation. No behaviour of its own when created or per frame. Main thread only.
//
// The screens and links it reaches are not reached through their singletons here but through the
// RowButtonTarget handles the scene builder sets. An operation whose target is missing logs and does
// nothing.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/RowButtonTarget.h"

#include <string>
#include <string_view>

namespace morvik::engine {
class GameObject;
}

namespace morvik::ui {

class CTempButts final : public engine::Component {
public:
    // The menu scene's (its screens, the clan screen among them, and the menu link) and the match
    // scene's (the match screen and the game link).
    engine::Handle<RowButtonTarget> menu;
    engine::Handle<RowButtonTarget> match;

    // Passed on with the row object.
    void NotifiClick();
    void FriendInvite();
    void JoinClan();
    void InviteToClan();
    void GetProfileWithID();
    // Waiting indicator, then a profile request with the row's name: to the menu server by user name,
    // to the game server by user name or by user id (with the profile's options).
    void GetProfile();
    void SGetProfileWithID();
    void SGetProfile();

    // The request lines, as the links compose them.
    static std::string GetProfileInfoLine(std::string_view username);
    // The match's request, with the profile's options as the game link fixes them.
    static std::string GetProfileInfoWithIDLine(std::string_view id);

private:
    // The clicked row button, or null (logged) when nothing is selected.
    static engine::GameObject* Clicked(std::string_view operation);
    void PassOn(std::string_view name, RowOperation operation);
    static void Request(std::string_view operation, const engine::Handle<RowButtonTarget>& to,
                        const std::string& line);
};

} // namespace morvik::ui
