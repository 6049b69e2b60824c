// CUIHandler's deaths: the cause texts, the death tables, the own will and death note, the overlay
// panels by code and the morning report.
#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/CGameManager.h"
#include "game/CRole2Handler.h"
#include "game/CRoleHandler.h"
#include "game/CSpawn.h"
#include "game/CUIHandler.h"
#include "game/C_GamePlayerInfo.h"
#include "game/DeathCause.h"
#include "game/GameCameraAnimator.h"
#include "game/PlayerSlot.h"
#include "net/CSvLink.h"
#include "net/MessageLine.h"

#include <array>
#include <utility>

namespace morvik::game {

using engine::Routine;
using engine::WaitSeconds;

namespace {

// The overlay panels by code: the animator and its opening and closing triggers.
struct PanelRow {
    // Codes 8 and 9 have no row here, so opening one of them just records it in `isShowing`, and
    // closing it does nothing.
    int32_t code;
    // A pointer to member lets the table be constexpr and shared; the animator itself is reached
    // through `this->*row.animator`.
    engine::Handle<engine::Animator> CUIHandler::*animator;
    // An empty opening trigger means OpenEm activates the panel's object and sends it no trigger,
    // as for code 10.
    std::string_view in;
    std::string_view out;
};
constexpr std::array<PanelRow, 8> kPanels = {{
    {1, &CUIHandler::an_MyDeathNote, "mydnin", "mydnout"},
    {2, &CUIHandler::an_MyWill, "mylastwill", "unmylastwill"},
    {3, &CUIHandler::an_RoleGuide, "roleguidein", "roleguideout"},
    {4, &CUIHandler::an_dr_DeadWill, "drlwin", "drlwout"},
    {5, &CUIHandler::an_dr_DeadDeathNote, "drdnin", "drdnout"},
    {6, &CUIHandler::an_MafiAss, "mafiassin", "mafiassout"},
    {7, &CUIHandler::an_DeadWill, "deadwillcome", "deadwillgo"},
    {10, &CUIHandler::an_NatoRoles, "", "out"},
}};

// The result points into the static table, so it stays valid for good; nullptr means the code has
// no panel, and callers must check for it.
const PanelRow* FindPanel(int32_t code) {
    for (const auto& row : kPanels)
        if (row.code == code)
            return &row;
    return nullptr;
}

void Trigger(const engine::Handle<engine::Animator>& animator, std::string_view trigger) {
    if (auto* a = animator.Get())
        a->SetTrigger(std::string(trigger));
}

// A report cue: the trigger, and the object shown while its part of the report is up.
void Cue(const engine::Handle<engine::Animator>& animator, std::string_view trigger, bool shown) {
    // The object is switched before the trigger is sent, so an opening cue reaches an animator
    // that is already active.
    if (auto* a = animator.Get()) {
        a->gameObject().SetActive(shown);
        a->SetTrigger(std::string(trigger));
    }
}

// Sets a text; other players' wills, notes and names are shown as typed, never read as markup.
void ShowPlain(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get()) {
        // Markup reading is turned off before the text goes in, so typed tags appear as letters.
        t->SetRichText(false);
        t->SetText(std::move(value));
    }
}

// Leaves the label's markup setting as it is, unlike ShowPlain.
void ShowLabel(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get())
        t->SetText(std::move(value));
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// Checks the range alone, not whether anyone sits there. It has to come before a cast to size_t,
// since -1 would turn into a huge index.
bool Seated(int32_t client) {
    return client >= 0 && client < static_cast<int32_t>(kMaxPlayers);
}

std::string RoleLabel5(int32_t role) {
    auto* roles = CRoleHandler::RoleHandler;
    return roles ? roles->str_Role5(role) : std::string("-");
}

std::string RoleLabelWill2(int32_t role) {
    auto* roles = CRoleHandler::RoleHandler;
    return roles ? roles->str_Will2(role) : std::string("-");
}

std::string NameOf(int32_t client) {
    auto* gm = CGameManager::GameManager;
    return gm && Seated(client) ? gm->names[static_cast<size_t>(client)] : std::string();
}

// -1 stands for an unknown role, when there is no game manager or the index is out of range.
int32_t RoleOf(int32_t client) {
    auto* gm = CGameManager::GameManager;
    return gm && Seated(client) ? gm->roles[static_cast<size_t>(client)] : -1;
}

// The camera state of the house the player sits in; the normal state when it has none.
const GameCameraAnimator::CameraState* HouseFocus(int32_t client) {
    auto* camera = GameCameraAnimator::instance;
    auto* spawn = CSpawn::CSPAWN;
    // nullptr tells ReportOne to leave the camera state as it is.
    if (!camera || !spawn || client < 0 || static_cast<size_t>(client) >= spawn->players.size())
        return nullptr;
    const auto* slot = spawn->players[static_cast<size_t>(client)].slot.Get();
    // The slot's position k is also the index into the camera's `playerFocus`, so both lists must
    // keep the same order, and `playerFocus` needs an entry for each slot.
    for (size_t k = 0; slot && k < spawn->playerSlots.size(); ++k)
        if (spawn->playerSlots[k].Get() == slot)
            return &camera->playerFocus[k];
    return nullptr;
}

} // namespace

std::string CUIHandler::reason(std::string_view killer) const {
    return CauseText(killer, RoleLookup::Of(CRoleHandler::RoleHandler));
}

// Shared by night deaths and lynchings. The caller must have checked `client` with Seated, since
// it indexes fixed arrays here, and must have filled `strDeadReason` for the seat, since that text
// is handed to OnDeath. An empty `roleText` falls back to the catalogue's role name.
void CUIHandler::MarkDead(int32_t client, int32_t role, const std::string& roleText) {
    auto* gm = CGameManager::GameManager;
    const auto x = static_cast<size_t>(client);
    // Storing the revealed role here is what lets OpenEm show it later through RoleOf.
    if (gm)
        gm->roles[x] = role;
    const auto* catalogue = CRole2Handler::Roles2;
    const RoleItem* item = catalogue ? catalogue->GetRoleItemByID(role) : nullptr;
    if (auto* spawn = CSpawn::CSPAWN; spawn && x < spawn->players.size()) {
        Player& player = spawn->players[x];
        if (auto* slot = player.slot.Get())
            if (auto* info = slot->playerInfo.Get())
                info->OnDeath(strDeadReason[x],
                              roleText.empty() ? (item ? item->name : std::string()) : roleText);
        // A role the catalogue does not know leaves the player's earlier role item in place.
        if (item)
            player.role = *item;
        player.isAlive = false;
    }
    // List rows are indexed by client index, like the seats. An unknown role is crossed out with
    // team -1 and false.
    if (x < playerListItems.size())
        playerListItems[x].Cross(item ? item->team : -1, item != nullptr);
}

// The record's vectors run in parallel and `id` leads. A shorter vector yields an empty text, or
// role -1, for the entries it lacks, so an uneven record cannot cause a read past the end.
void CUIHandler::DeathData(const DeathRecord& dead) {
    for (size_t i = 0; i < dead.id.size(); ++i) {
        const int32_t x = dead.id[i];
        if (!Seated(x)) {
            engine::Log::Warning("CUIHandler: a dead player without a seat: " + std::to_string(x));
            continue;
        }
        const auto seat = static_cast<size_t>(x);
        // After the loop this holds the last seated entry: ids {3, 7} leave 7, whose will and note
        // the dead panels then show.
        currentDead = x;
        strDeadReason[seat] = reason(i < dead.killer.size() ? dead.killer[i] : std::string());
        strDeadDN[seat] = i < dead.deathnote.size() ? dead.deathnote[i] : std::string();
        strDeadWill[seat] = i < dead.will.size() ? dead.will[i] : std::string();
        const int32_t role = i < dead.role.size() ? dead.role[i] : -1;
        // Comes after the reason is stored, because MarkDead reads it from `strDeadReason`.
        MarkDead(x, role, RoleLabelWill2(role));
        if (!strDeadDN[seat].empty())
            ShowPlain(deadDeathNote, strDeadDN[seat]);
        if (!strDeadWill[seat].empty())
            ShowPlain(deadWill, strDeadWill[seat]);
    }
    // Runs before the loop below, so this night's deaths are not yet cleared in the game manager's
    // `isAlive` by this call.
    if (isTwoTargetNight)
        EndOfTwoTargetNight();
    if (auto* gm = CGameManager::GameManager)
        for (int32_t x : dead.id)
            if (Seated(x))
                gm->isAlive[static_cast<size_t>(x)] = false;
}

void CUIHandler::HandleLynched(const LynchRecord& dead) {
    auto* gm = CGameManager::GameManager;
    // A lynch record carries a player id, which must be turned into a client index; DeathRecord
    // already holds client indices. Without a game manager x becomes -1 and the check below
    // returns, which is why `gm` is used unguarded further down.
    const int32_t x = gm ? gm->GetClientID(dead.id) : -1;
    if (!Seated(x)) {
        engine::Log::Warning("CUIHandler: a lynched player without a seat: " + std::to_string(dead.id));
        return;
    }
    const auto seat = static_cast<size_t>(x);
    // "-1" is the killer code passed for a lynching; the text must be set before MarkDead reads
    // it.
    strDeadReason[seat] = reason("-1");
    // The word "null" in the record means there is no will, so it is stored as empty instead of
    // being shown.
    strDeadWill[seat] = dead.will == "null" ? std::string() : dead.will;
    MarkDead(x, dead.role, std::string());
    gm->isAlive[seat] = false;
}

// Changes just what is on screen; `amIAlive` and the seat's flags are not touched here.
void CUIHandler::OnOwnDeath() {
    Show(obj_willButton, false);
    Show(obj_deathnoteView, false);
    Show(mayorButton, false);
    Show(obj_DIED, true);
}

// Puts each dead player who has a slot into the Death phase again. It goes by the game manager's
// `isAlive`, which DeathData and HandleLynched clear, and not by the player's own flag.
void CUIHandler::WhatIsDeadMayNeverDie() {
    auto* gm = CGameManager::GameManager;
    auto* spawn = CSpawn::CSPAWN;
    if (!gm || !spawn)
        return;
    for (size_t x = 0; x < spawn->players.size() && x < kMaxPlayers; ++x)
        if (!gm->isAlive[x] && spawn->players[x].slot.Get())
            spawn->players[x].ChangePlayerPhase(Player::PlayerPhase::Death);
}

// Fills the panel's texts from the stored state, then activates its object, then sends the opening
// trigger. The panels for a dead player (4, 5 and 7) read `currentDead`, so set that first.
void CUIHandler::OpenEm(int32_t code) {
    isShowing = code;
    // Falls back to seat 0 so that the array reads below stay in range.
    const auto dead = static_cast<size_t>(Seated(currentDead) ? currentDead : 0);
    switch (code) {
    case 1:
        if (auto* field = theDeathNote.Get())
            field->SetTextWithoutNotify(strMyDN);
        break;
    case 2:
        if (auto* field = theWill.Get())
            field->SetTextWithoutNotify(strMyWill);
        break;
    case 4:
        ShowPlain(dr_will, strDeadWill[dead]);
        ShowPlain(dr_name, "نام : " + NameOf(currentDead));
        ShowLabel(dr_role, "نقش : " + RoleLabel5(RoleOf(currentDead)));
        break;
    case 5:
        ShowPlain(deadDeathNote, strDeadDN[dead]);
        break;
    case 7:
        ShowPlain(deadWill, strDeadWill[dead]);
        ShowPlain(deadName, "نام : " + NameOf(currentDead));
        ShowLabel(deadRole, "نقش : " + RoleLabel5(RoleOf(currentDead)));
        ShowPlain(deadReason, strDeadReason[dead]);
        break;
    default:
        break;
    }
    if (const auto* row = FindPanel(code)) {
        if (auto* animator = (this->*row->animator).Get())
            animator->gameObject().SetActive(true);
        if (!row->in.empty())
            Trigger(this->*row->animator, row->in);
    }
}

void CUIHandler::ClosePanel(int32_t code) {
    // The own texts are sent only when they changed, and as the link would send them.
    auto closeOwn = [this](engine::ui::InputField* field, std::string& sent, bool& unsent) {
        if (!field)
            return;
        // `sent` holds text that has been through TT, so the field's text must go through it too;
        // comparing the raw text would report a change whenever TT alters something.
        std::string text = net::TT(field->text());
        if (text == sent)
            return;
        sent = std::move(text);
        // The flag is set before trying to send, so a text closed without a session stays pending.
        // If "a" and then "b" are closed while offline, only "b" goes out, once.
        unsent = true;
        SendUnsentTexts();
    };
    if (code == 1)
        closeOwn(theDeathNote.Get(), strMyDN, myDNUnsent);
    if (code == 2)
        closeOwn(theWill.Get(), strMyWill, myWillUnsent);
    if (code == 6)
        Show(obj_mafList, false);
    if (code == 10)
        Show(obj_NatoRoles, false);
    if (const auto* row = FindPanel(code)) {
        Trigger(this->*row->animator, row->out);
        // For code 10 the object hidden is `obj_NatoRoles`, above, and the animator's own object
        // is not switched off here.
        if (auto* animator = (this->*row->animator).Get(); animator && code != 10)
            animator->gameObject().SetActive(false);
    }
}

void CUIHandler::SendUnsentTexts() {
    auto* link = net::CSvLink::SvLink;
    // Returning before the flags are touched keeps both texts pending for the next call.
    if (!link || !link->isConnected)
        return;
    // Reads and clears the flag in one step, so a later call does not send the same text again.
    if (std::exchange(myDNUnsent, false))
        link->SendDeathNote(strMyDN);
    if (std::exchange(myWillUnsent, false))
        link->SendWill(strMyWill);
}

void CUIHandler::CloseeEm(int32_t code) {
    // Code 10, the guess-role list, is outside this range and is not closed by this method.
    if (code >= 1 && code <= 9)
        ClosePanel(code);
}

void CUIHandler::ShowDeadWill(int32_t client) {
    if (!Seated(client))
        return;
    // OpenEm(7) takes the player from `currentDead`, so this must be set first.
    currentDead = client;
    OpenEm(7);
}

void CUIHandler::CopyWill() {
    if (auto* field = theWill.Get())
        engine::Clipboard::SetText(field->text());
    Board00Down("وصیت نامه کپی شد.");
}

void CUIHandler::DeathReport(const DeathRecord& dead) {
    StartRoutine(MorningReport(dead));
}

// The record is taken by value because the routine runs on after DeathReport's caller has
// returned. ReportOne can take it by reference, since this routine's frame keeps the copy alive
// while it waits.
Routine CUIHandler::MorningReport(DeathRecord dead) {
    isDeathReportRunning = true;
    auto* gm = CGameManager::GameManager;
    for (int32_t x : dead.id)
        if (gm && Seated(x))
            gm->isDeathReporting[static_cast<size_t>(x)] = true;
    Show(CTT_showDead, true);
    if (auto* spawn = CSpawn::CSPAWN)
        spawn->BlackOut("DAY");
    // The report holds here until `canIDeadUp` is set elsewhere; clearing it next makes a later
    // report wait for its own signal.
    co_await engine::WaitUntil{[this] { return canIDeadUp; }};
    canIDeadUp = false;
    Show(stp_dr, true);
    co_await WaitSeconds{0.4};
    Cue(an_board2, "boardup", true);
    co_await WaitSeconds{anm_board2};
    // Each report is awaited in full before the next starts, as they share the same lines, panels
    // and `currentDead`. With no dead, the board simply goes up and comes down.
    for (size_t i = 0; i < dead.id.size(); ++i)
        if (Seated(dead.id[i]))
            co_await ReportOne(dead, i);
    if (auto* camera = GameCameraAnimator::instance)
        camera->ChangeCameraState(camera->normalState);
    Cue(an_spotfade, "out", false);
    Cue(an_board2, "boarddown", false);
    Show(stp_dr, false);
    // Clears the whole table, not just this record's seats.
    if (gm)
        gm->isDeathReporting.fill(false);
    Show(CTT_showDead, false);
    isDeathReportRunning = false;
}

// Plays one death: cause, note, will, role. With the default clip lengths it takes about 11
// seconds with neither note nor will (3.4 + 1.4 + 0.4 + 5.2 + 0.6) and about 17 with both (3.4 +
// 3.4 + 0.4 + 9.2 + 0.6).
Routine CUIHandler::ReportOne(const DeathRecord& dead, size_t i) {
    // OpenEm reads this to pick the seat. The panels show the texts DeathData stored, while the
    // branches below go by the record, so DeathData must have handled the same record first.
    currentDead = dead.id[i];
    const std::string name = i < dead.name.size() ? dead.name[i] : NameOf(currentDead);
    const std::string killer = i < dead.killer.size() ? dead.killer[i] : std::string();
    const bool hasNote = i < dead.deathnote.size() && !dead.deathnote[i].empty();
    const bool hasWill = i < dead.will.size() && !dead.will[i].empty();
    const int32_t role = i < dead.role.size() ? dead.role[i] : -1;
    // A focus is returned only when the camera instance exists, so the instance needs no check of
    // its own.
    if (const auto* focus = HouseFocus(currentDead))
        GameCameraAnimator::instance->ChangeCameraState(*focus);
    Cue(an_spotfade, "in", true);

    const DeathLine line = ReportLine(name, killer, RoleLookup::Of(CRoleHandler::RoleHandler));
    if (auto* t = txt_dr_death.Get()) {
        t->SetText(line.text);
        // Overflow is the reverse of wrapping: a line marked as wrapping must stay inside its box.
        t->SetAllowOverflow(!line.wraps);
    }
    ShowLabel(txt_dr_deathnote,
              hasNote ? "یادداشتی از قاتل کنار جسد پیدا شد." : "یادداشتی از قاتل ییدا نشد.");
    ShowLabel(txt_dr_will, hasWill ? "وصیتی از مقتول یافت شد." : "وصیتی از مقتول یافت نشد.");
    // Role -2 puts an extra word before the name; for other roles the line starts with the name.
    ShowLabel(txt_dr_role,
              std::string(role == -2 ? "نقش " : "") + name + "، " + RoleLabelWill2(role) + " بود.");

    Cue(an_dr_death, "textcome", true);
    co_await WaitSeconds{3};
    Cue(an_dr_death, "textgo", false);
    co_await WaitSeconds{anm_dr_text};

    Cue(an_dr_deathnote, "textcome", true);
    if (hasNote) {
        co_await WaitSeconds{0.4};
        OpenEm(5);
        co_await WaitSeconds{2.6};
        // The note panel is closed before the will's can open, because `isShowing` holds one code
        // at a time.
        CloseEm();
        co_await WaitSeconds{anm_wdn};
    } else {
        co_await WaitSeconds{anm_dr_text};
        co_await WaitSeconds{1};
    }
    Cue(an_dr_deathnote, "textgo", false);
    co_await WaitSeconds{anm_dr_text};

    Cue(an_dr_will, "textcome", true);
    if (!hasWill) {
        co_await WaitSeconds{1};
        Cue(an_dr_will, "textgo", false);
        co_await WaitSeconds{anm_dr_text};
        Cue(an_dr_role, "textcome", true);
        co_await WaitSeconds{3.4};
        Cue(an_dr_role, "textgo", false);
        co_await WaitSeconds{anm_dr_text};
    } else {
        co_await WaitSeconds{0.4};
        // The will stays open while the role line comes up, about 8.4 seconds in all (3 + 0.4 +
        // 5), and is closed just before that line leaves.
        OpenEm(4);
        co_await WaitSeconds{3};
        Cue(an_dr_will, "textgo", false);
        co_await WaitSeconds{anm_dr_text};
        Cue(an_dr_role, "textcome", true);
        co_await WaitSeconds{5};
        CloseEm();
        Cue(an_dr_role, "textgo", false);
        co_await WaitSeconds{anm_dr_text};
    }
    // A short gap before the next death, or before the board is taken down.
    co_await WaitSeconds{0.6};
}

} // namespace morvik::game
