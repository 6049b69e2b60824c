/*
 * Turns a click on a list row into a screen operation or a profile request, with the event
 * system's current selection standing for the clicked row. PassOn hands the row object itself to
 * the menu target, while Request sends a line built from the row's name over the menu's or the
 * match's link. Nothing is kept between clicks, so the button must still be selected when its
 * operation runs.
 */
#include "ui/CTempButts.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "net/MessageLine.h"
#include "net/ProfileInfoLine.h"

namespace morvik::ui {

namespace {

constexpr std::string_view kGetProfileInfo = "GetProfileInfo";
constexpr std::string_view kGetProfileInfoJson = "GetProfileInfoJson";

void Missing(std::string_view operation, std::string_view what) {
    engine::Log::Warning("CTempButts: " + std::string(operation) + " has no " + std::string(what) +
                         " to reach");
}

} // namespace

std::string CTempButts::GetProfileInfoLine(std::string_view username) {
    return net::Join(kGetProfileInfo, {std::string(username)});
}

std::string CTempButts::GetProfileInfoWithIDLine(std::string_view id) {
    return net::Join(kGetProfileInfoJson, {std::string(id), std::string(net::kMatchProfileOptions)});
}

engine::GameObject* CTempButts::Clicked(std::string_view operation) {
    auto* events = engine::ui::EventSystem::current();
    // A missing event system and an empty selection both end in the same warning and a null row.
    engine::ui::Selectable* selected = events ? events->selected() : nullptr;
    if (!selected) {
        engine::Log::Warning("CTempButts: " + std::string(operation) + " without a selected row button");
        return nullptr;
    }
    return &selected->gameObject();
}

// The name serves the log alone; the operation is what tells the target what to do with the row.
void CTempButts::PassOn(std::string_view name, RowOperation operation) {
    engine::GameObject* row = Clicked(name);
    if (!row)
        return;
    auto* to = menu.Get();
    // A target that answers false is logged just like a target that is not there.
    if (!to || !to->OnRow(operation, *row))
        Missing(name, "screen");
}

void CTempButts::Request(std::string_view operation, const engine::Handle<RowButtonTarget>& to,
                         const std::string& line) {
    auto* target = to.Get();
    // The link is checked before the waiting indicator goes up, so a request that cannot be sent
    // does not leave the player waiting.
    if (!target || !target->HasLink()) {
        Missing(operation, "link");
        return;
    }
    target->ShowWaiting();
    target->SendLine(line);
}

void CTempButts::NotifiClick() {
    PassOn("NotifiClick", RowOperation::NotifiClick);
}
void CTempButts::FriendInvite() {
    PassOn("FriendInvite", RowOperation::FriendInvite);
}
void CTempButts::JoinClan() {
    PassOn("JoinClan", RowOperation::JoinClan);
}
void CTempButts::InviteToClan() {
    PassOn("InviteToClan", RowOperation::InviteToClan);
}
void CTempButts::GetProfileWithID() {
    PassOn("GetProfileWithID", RowOperation::GetProfileWithID);
}

void CTempButts::GetProfile() {
    if (auto* row = Clicked("GetProfile"))
        Request("GetProfile", menu, GetProfileInfoLine(row->name()));
}

// The row's name is sent as a user id here and as a user name in SGetProfile, so a button must be
// bound to the operation that matches what its object is named after.
void CTempButts::SGetProfileWithID() {
    if (auto* row = Clicked("SGetProfileWithID"))
        Request("SGetProfileWithID", match, GetProfileInfoWithIDLine(row->name()));
}

void CTempButts::SGetProfile() {
    if (auto* row = Clicked("SGetProfile"))
        Request("SGetProfile", match, GetProfileInfoLine(row->name()));
}

} // namespace morvik::ui
