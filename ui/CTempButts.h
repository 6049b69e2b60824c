#pragma once
// CTempButts: the operations that list rows' buttons are bound to in the scene. Each one takes the
// button just clicked (the event system's selected object), whose name is the id of what its row
// shows (a user name, a user id, a clan id), and hands it, or its name, to a menu, clan-screen or
// match operation. No behaviour of its own when created or per frame. Main thread only.
//
// The screens and links it reaches are not reached through their singletons here but through
// `targets`, which each of them fills when it starts and empties when it goes. An operation whose
// target is missing logs and does nothing.

#include "engine/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace morvik::engine {
class GameObject;
}

namespace morvik::ui {

class CTempButts final : public engine::Component {
public:
    struct Targets {
        // A whole message line, as the menu link's and the game link's SendString take it.
        std::function<void(const std::string& line)> menuSend;
        std::function<void(const std::string& line)> matchSend;
        // Shows the waiting indicator of the menu, of the match screen.
        std::function<void()> menuWaiting;
        std::function<void()> matchWaiting;
        // The menu's row operations.
        std::function<void(engine::GameObject& row)> notifiClick;
        std::function<void(engine::GameObject& row)> friendInvite;
        std::function<void(engine::GameObject& row)> joinClan;
        // The clan screen's row operations.
        std::function<void(engine::GameObject& row)> inviteToClan;
        std::function<void(engine::GameObject& row)> getProfileWithID;
    };
    static inline Targets targets;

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
    static std::string GetProfileInfoWithIDLine(std::string_view id, std::string_view optionsEnabled);

private:
    // The clicked row button, or null (logged) when nothing is selected.
    static engine::GameObject* Clicked(std::string_view operation);
    static void PassOn(std::string_view operation, const std::function<void(engine::GameObject&)>& to);
    static void Request(std::string_view operation, const std::function<void()>& waiting,
                        const std::function<void(const std::string&)>& send, const std::string& line);
};

} // namespace morvik::ui
