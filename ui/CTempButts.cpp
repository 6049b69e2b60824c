#include "ui/CTempButts.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "net/MessageLine.h"

namespace morvik::ui {

namespace {

constexpr std::string_view kGetProfileInfo = "GetProfileInfo";
constexpr std::string_view kGetProfileInfoJson = "GetProfileInfoJson";
// The match asks for a profile with its options (befriend, report) enabled.
constexpr std::string_view kMatchProfileOptions = "1";

void Missing(std::string_view operation, std::string_view what) {
    engine::Log::Warning("CTempButts: " + std::string(operation) + " has no " + std::string(what) +
                         " to reach");
}

} // namespace

std::string CTempButts::GetProfileInfoLine(std::string_view username) {
    return net::Join(kGetProfileInfo, {std::string(username)});
}

std::string CTempButts::GetProfileInfoWithIDLine(std::string_view id, std::string_view optionsEnabled) {
    return net::Join(kGetProfileInfoJson, {std::string(id), std::string(optionsEnabled)});
}

engine::GameObject* CTempButts::Clicked(std::string_view operation) {
    auto* events = engine::ui::EventSystem::current();
    engine::ui::Selectable* selected = events ? events->selected() : nullptr;
    if (!selected) {
        engine::Log::Warning("CTempButts: " + std::string(operation) + " without a selected row button");
        return nullptr;
    }
    return &selected->gameObject();
}

void CTempButts::PassOn(std::string_view operation, const std::function<void(engine::GameObject&)>& to) {
    engine::GameObject* row = Clicked(operation);
    if (!row)
        return;
    if (!to) {
        Missing(operation, "screen");
        return;
    }
    to(*row);
}

void CTempButts::Request(std::string_view operation, const std::function<void()>& waiting,
                         const std::function<void(const std::string&)>& send, const std::string& line) {
    if (!send) {
        Missing(operation, "link");
        return;
    }
    if (waiting)
        waiting();
    send(line);
}

void CTempButts::NotifiClick() {
    PassOn("NotifiClick", targets.notifiClick);
}
void CTempButts::FriendInvite() {
    PassOn("FriendInvite", targets.friendInvite);
}
void CTempButts::JoinClan() {
    PassOn("JoinClan", targets.joinClan);
}
void CTempButts::InviteToClan() {
    PassOn("InviteToClan", targets.inviteToClan);
}
void CTempButts::GetProfileWithID() {
    PassOn("GetProfileWithID", targets.getProfileWithID);
}

void CTempButts::GetProfile() {
    if (auto* row = Clicked("GetProfile"))
        Request("GetProfile", targets.menuWaiting, targets.menuSend, GetProfileInfoLine(row->name()));
}

void CTempButts::SGetProfileWithID() {
    if (auto* row = Clicked("SGetProfileWithID"))
        Request("SGetProfileWithID", targets.matchWaiting, targets.matchSend,
                GetProfileInfoWithIDLine(row->name(), kMatchProfileOptions));
}

void CTempButts::SGetProfile() {
    if (auto* row = Clicked("SGetProfile"))
        Request("SGetProfile", targets.matchWaiting, targets.matchSend, GetProfileInfoLine(row->name()));
}

} // namespace morvik::ui
