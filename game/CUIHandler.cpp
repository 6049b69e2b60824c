/*
 * Drives the match's on-screen panels: the clock, role reveal, player list marks, votes, name
 * entry, message board and waiting notice. Game events arrive as calls that set labels, flags and
 * animator triggers, while the player's choices go out through the server link after local checks.
 * Player rows are addressed by client index but the link takes server ids, so the game manager
 * translates between the two. Timed effects run as routines, and generation counters or stored
 * handles keep an older one from writing over a newer one. Handles, the manager and the link are
 * tested before use, so a missing one skips its step.
 */
#include "game/CUIHandler.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CRole2Handler.h"
#include "game/CRoleHandler.h"
#include "game/MatchSingleton.h"
#include "game/NameEntry.h"
#include "net/CSvLink.h"
#include "ui/ShowPicture.h"

#include <algorithm>

namespace morvik::game {

using engine::Routine;
using engine::WaitSeconds;

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

bool IsShown(const engine::Handle<engine::GameObject>& object) {
    auto* o = object.Get();
    return o && o->activeSelf();
}

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get())
        t->SetText(std::move(value));
}

// The panels' openings and closings: the trigger on the panel's animator and whether the panel shows.
enum class Show { Leave, On, Off };
// Pointers to members let one constant table name the handler's fields; SomeAnimationShit resolves
// them against this. The animator and the object need not belong together: CLOUD_GO triggers the
// cloud's animator but hides the role panel, which ROLLLE_GO had left showing.
struct PanelCue {
    std::string_view name;
    engine::Handle<engine::Animator> CUIHandler::*animator;
    std::string_view trigger;
    engine::Handle<engine::GameObject> CUIHandler::*object;
    Show show;
};
constexpr std::array<PanelCue, 5> kPanelCues = {{
    {"SETNAME_COME", &CUIHandler::an_SetName, "setnamein", &CUIHandler::obj_SetName, Show::On},
    {"SETNAME_GO", &CUIHandler::an_SetName, "setnameout", &CUIHandler::obj_SetName, Show::Off},
    {"ROLLLE_COME", &CUIHandler::an_RoleReveal, "yorolein", &CUIHandler::obj_RoleReveal, Show::On},
    {"ROLLLE_GO", &CUIHandler::an_RoleReveal, "yoroleout", &CUIHandler::obj_RoleReveal, Show::Leave},
    {"CLOUD_GO", &CUIHandler::an_Cloud, "cloudgo", &CUIHandler::obj_RoleReveal, Show::Off},
}};

// The tip panel's texts by tip number.
constexpr std::array<std::string_view, 9> kTips = {
    "به بازی خوش آمدید! در روز با بقیه گفت و گو کنید و مافیا را پیدا کنید.",
    "در شب، اگر نقش شما توانایی دارد، روی یک بازیکن بزنید.",
    "در رای گیری، به کسی که مشکوک هستید رای دهید.",
    "متهم در دفاع از خودش حرف می زند؛ سپس قضاوت می کنید.",
    "در قضاوت، بیگناه یا گناهکار را انتخاب کنید.",
    "شما بازجو هستید: در روز یک بازیکن را برای شب زندانی کنید.",
    "وصیت نامه خود را بنویسید تا پس از مرگ خوانده شود.",
    "شما می توانید در شب یک بازیکن را بکشید؛ هدف خود را با دقت انتخاب کنید.",
    "شما عضو مافیا هستید: با هم تیمی های خود هماهنگ شوید.",
};

} // namespace

// A phase outside the table gives an empty title, so HandleCountDown blanks the phase labels for
// it.
std::string_view CUIHandler::PhaseTitle(int32_t phase) {
    if (phase < 0 || phase >= static_cast<int32_t>(phaseTitles.size()))
        return {};
    return phaseTitles[static_cast<size_t>(phase)];
}

void CUIHandler::Awake() {
    ClaimMatchSingleton(this, UIHandler, "CUIHandler");
}

void CUIHandler::OnDestroy() {
    ReleaseMatchSingleton(this, UIHandler);
}

// The two flags are copied to their views here, so code such as ShowRoleButtons only sets
// obj_deathnote and never touches the view. Activating the view directly would be undone at the
// next pass.
void CUIHandler::LateUpdate() {
    SetShown(obj_StartingView, obj_Starting);
    SetShown(obj_deathnoteView, obj_deathnote);
}

void CUIHandler::ShowTime(int32_t seconds) {
    SetText(theTime, std::to_string(seconds));
    SetText(theTime_chat, std::to_string(seconds));
}

// The full duration is shown at once, and raising the generation retires a count-down still
// waiting from an earlier call.
void CUIHandler::HandleCountDown(int32_t phase, int32_t duration) {
    const std::string title(PhaseTitle(phase));
    SetText(thePhase, title);
    SetText(thePhase_chat, title);
    ShowTime(duration);
    StartRoutine(CountDown(phase, duration, ++m_countDownGeneration));
}

Routine CUIHandler::CountDown(int32_t phase, int32_t duration, uint64_t generation) {
    // The phase alone is not enough: restarting the same phase with a new duration would leave two
    // routines writing the clock, and the generation tells them apart. GPhase must already equal
    // the phase when this is first tested, or the clock stays at the full duration.
    const auto current = [&] { return GPhase == phase && generation == m_countDownGeneration; };
    for (int32_t left = duration; left > 0 && current();) {
        co_await WaitSeconds{1};
        // A newer phase or count-down owns the labels now.
        if (!current())
            break;
        // The decrement comes before the write, so a duration of 3 shows 3 from HandleCountDown
        // and then 2, 1 and 0 at one-second steps.
        ShowTime(--left);
    }
}

void CUIHandler::SNCT(int32_t duration) {
    SetText(txt_SNCT, std::to_string(duration));
    StartRoutine(NameCountDown(duration, ++m_nameCountDownGeneration));
}

// Works like CountDown but tests the generation alone, so a phase change does not stop it; only
// another SNCT call does.
Routine CUIHandler::NameCountDown(int32_t duration, uint64_t generation) {
    for (int32_t left = duration; left > 0 && generation == m_nameCountDownGeneration;) {
        co_await WaitSeconds{1};
        if (generation != m_nameCountDownGeneration)
            break;
        SetText(txt_SNCT, std::to_string(--left));
    }
}

std::string CUIHandler::ShownTitle() const {
    auto* t = thePhase.Get();
    return t ? t->text() : std::string();
}

std::string CUIHandler::ShownTime() const {
    auto* t = theTime.Get();
    return t ? t->text() : std::string();
}

// Looks the cue up by name, fires its trigger, then changes the panel's visibility unless the cue
// says Leave. A name absent from the table has no effect.
void CUIHandler::SomeAnimationShit(std::string_view name) {
    for (const auto& cue : kPanelCues) {
        if (cue.name != name)
            continue;
        // The surname SetName last stored is filled in before the panel appears, so a returning
        // player can just confirm it.
        if (name == "SETNAME_COME" && engine::Prefs::HasKey("lastSurname"))
            if (auto* input = inp_name.Get())
                input->SetText(engine::Prefs::GetString("lastSurname"));
        if (!cue.trigger.empty())
            if (auto* animator = (this->*cue.animator).Get())
                animator->SetTrigger(cue.trigger);
        if (cue.show != Show::Leave)
            SetShown(this->*cue.object, cue.show == Show::On);
    }
    if (name == "ROLLLE_COME") {
        if (auto* logo = img_yourRoleLogo.Get())
            ui::ShowPicture(*logo, myRoleItem.image ? &*myRoleItem.image : nullptr);
        // The logo is already the player's own, while the title and description spin through
        // random roles until this routine settles on myRoleItem.
        StartRoutine(RoleRandomize());
    }
}

// A tip number outside the table returns before anything changes, so num_tuts counts only tips
// that were opened.
void CUIHandler::OpenTutorial(int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(kTips.size()))
        return;
    shownTip = n;
    SetText(txt_tuts, std::string(kTips[static_cast<size_t>(n)]));
    // One of the two presenters, as the tip panel picks it.
    tipPresenter = engine::Random::Range(0, 2);
    SetShown(obj_tuts, true);
    if (auto* animator = anm_tuts.Get())
        animator->SetTrigger("tutcome");
    ++num_tuts;
}

void CUIHandler::CloseTutorial() {
    if (auto* animator = anm_tuts.Get())
        animator->SetTrigger("tutgo");
    SetShown(obj_tuts, false);
}

void CUIHandler::ToggleMusic() {
    isMusicOn = !isMusicOn;
    // isMusicOn has already flipped, so the choice and the button's tint change even when no
    // manager or player is there to mute.
    if (auto* gm = CGameManager::GameManager)
        if (auto* music = gm->MusicPlayer.Get())
            music->SetMute(!isMusicOn);
    if (auto* picture = sr_music.Get())
        picture->SetColor(isMusicOn ? engine::Color{1, 1, 1, 1} : engine::Color{0.4f, 0.4f, 0.4f, 1});
}

// Trigger "0" and mark -1 are the same "nobody" state that ShowMarks sends when no player is
// checked.
void CUIHandler::ResetNightTarget() {
    if (auto* animator = an_nightTarget.Get())
        animator->SetTrigger("0");
    if (auto* mark = nightMarker.Get())
        mark->Mark(-1);
}

void CUIHandler::ResetNightTarget2() {
    if (auto* animator = an_nightTarget2.Get())
        animator->SetTrigger("0");
    if (auto* mark = nightMarker2.Get())
        mark->Mark(-1);
}

// Covers the first check column only; the second one, used for jail and second targets, is cleared
// by HideJailChecks and EndOfTwoTargetNight.
void CUIHandler::DeactivateAllChecks() {
    for (auto& on : checkOn)
        on = 0;
    for (auto& row : playerListItems) {
        row.ActivateCheck1(false);
        row.ToggleCheck1(false);
    }
}

void CUIHandler::DeactivateAllVotes() {
    voteCounts.clear();
    for (auto& row : playerListItems)
        if (auto* label = row.voteCount.Get())
            label->gameObject().SetActive(false);
}

void CUIHandler::HideVotes() {
    DeactivateAllChecks();
    DeactivateAllVotes();
}

namespace {

// The range test comes before the array access, so a row beyond the seated players counts as not
// alive instead of being looked up.
bool SeatAlive(int32_t index) {
    auto* gm = CGameManager::GameManager;
    return gm && index >= 0 && index < gm->seated && gm->isAlive[static_cast<size_t>(index)];
}

int32_t ServerIdOf(int32_t index) {
    auto* gm = CGameManager::GameManager;
    return gm ? gm->GetServerID(index) : -1;
}

net::CSvLink* Link() {
    return net::CSvLink::SvLink;
}

// The death-note holders, listed: a shift by the role id is not defined for ids of 32 and more.
constexpr std::array<int32_t, 11> kDeathNoteHolders = {5, 6, 7, 11, 12, 18, 19, 20, 22, 23, 27};
constexpr int32_t kGuesserRole = 32;
constexpr int32_t kMayorRole = 33;
constexpr int32_t kPromotedRole = 12;
constexpr size_t kRolesPresent = 16;
constexpr int32_t kWaitingTicks = 42;
constexpr double kRepeatSeconds = 2.0;

struct TeamWord {
    int32_t team;
    std::string_view word;
};
constexpr std::array<TeamWord, 3> kAlliance = {{{2, "مستقل"}, {1, "عضو مافیا"}, {0, "عضو مورویک"}}};

std::string_view AllianceOf(int32_t team) {
    for (const auto& row : kAlliance)
        if (row.team == team)
            return row.word;
    return {};
}

std::string ColouredTitle(const RoleItem& item) {
    if (auto* roles = CRoleHandler::RoleHandler)
        return roles->str_colored1(item);
    return item.name;
}

} // namespace

bool CUIHandler::IsDeathNoteHolder(int32_t role) {
    return std::find(kDeathNoteHolders.begin(), kDeathNoteHolders.end(), role) != kDeathNoteHolders.end();
}

// Turns a server id into a client index and then into a row. It gives nullptr when there is no
// manager, no such seat or no row for it, so callers must test the result.
C_GamePlayerListItem* CUIHandler::RowOfPlayer(int32_t playerId) {
    auto* gm = CGameManager::GameManager;
    const int32_t index = gm ? gm->GetClientID(playerId) : -1;
    if (index < 0 || index >= static_cast<int32_t>(playerListItems.size()))
        return nullptr;
    return &playerListItems[static_cast<size_t>(index)];
}

// PHASE_NIGHT offers the living rows flagged in isPossibleTarget, and ALL_ON offers every living
// row but the player's own. Another mode leaves the checks as they are, yet the target is still
// reset to -1.
void CUIHandler::HandleChecks(std::string_view mode) {
    const bool night = mode == "PHASE_NIGHT";
    const bool all = mode == "ALL_ON";
    for (auto& row : playerListItems) {
        const auto i = static_cast<size_t>(row.id);
        const bool alive = SeatAlive(row.id);
        if (night)
            row.ActivateCheck1(alive && isPossibleTarget[i]);
        else if (all)
            row.ActivateCheck1(alive && ServerIdOf(row.id) != myID);
    }
    target = -1;
}

// JUDGE raises the board and shows the judging objects; RESULT hides only those objects and leaves
// obj_Billboard on.
void CUIHandler::HandleBillboard(std::string_view mode) {
    if (mode == "JUDGE") {
        SetShown(obj_Billboard, true);
        SetShown(judgeObjects, true);
        if (auto* gm = CGameManager::GameManager)
            if (auto* board = gm->billboard.Get())
                board->SetTrigger("billup");
    } else if (mode == "RESULT") {
        SetShown(judgeObjects, false);
    }
}

// Shared by both check columns: the caller passes the row's toggle and the matching markers. The
// two lists are read in pairs, up to the shorter one. With rows 2 and 5 both on, the trigger is
// "6" and the village mark 5; with only row 2 on, they are "3" and 2. The trigger is one higher
// than the row because "0" is taken for nobody.
void CUIHandler::ShowMarks(const std::vector<int32_t>& ids, const std::vector<int32_t>& ons,
                           void (C_GamePlayerListItem::*toggle)(bool), engine::Animator* marker,
                           NightMarker* village) {
    // The marker moves to the last player marked; "0" when none is.
    std::string slot = "0";
    int32_t client = -1;
    for (size_t k = 0; k < ids.size() && k < ons.size(); ++k) {
        auto* row = RowOfPlayer(ids[k]);
        if (!row) {
            engine::Log::Warning("Match: no seat holds checked player " + std::to_string(ids[k]));
            continue;
        }
        (row->*toggle)(ons[k] == 1);
        if (ons[k] == 1) {
            slot = std::to_string(row->id + 1);
            client = row->id;
        }
    }
    if (marker)
        marker->SetTrigger(slot);
    if (village)
        village->Mark(client);
}

void CUIHandler::OnOffChecks(const std::vector<int32_t>& ids, const std::vector<int32_t>& ons) {
    ShowMarks(ids, ons, &C_GamePlayerListItem::ToggleCheck1, an_nightTarget.Get(), nightMarker.Get());
}

void CUIHandler::OnOffJailChecks(const std::vector<int32_t>& ids, const std::vector<int32_t>& ons) {
    ShowMarks(ids, ons, &C_GamePlayerListItem::ToggleCheck2, an_nightTarget2.Get(), nightMarker2.Get());
}

// Returns whether there was one count per seated player, and fills what rows it can either way.
// With 8 counts for 10 seated players, eight rows change and the result is false. A dead player's
// row is given -1 in place of its count.
bool CUIHandler::VoteCounts(const std::vector<int32_t>& counts) {
    voteCounts = counts;
    const size_t seated =
        CGameManager::GameManager ? static_cast<size_t>(CGameManager::GameManager->seated) : 0;
    for (size_t i = 0; i < counts.size() && i < playerListItems.size() && i < seated; ++i)
        playerListItems[i].Voted(SeatAlive(static_cast<int32_t>(i)) ? counts[i] : -1);
    return counts.size() == seated;
}

// Second-target nights share the second check column with the jail checks. Setting
// isTwoTargetNight is what makes ChooseJailTarget send a second night target instead of a day
// target.
void CUIHandler::TwoTargetNight() {
    isTwoTargetNight = true;
    SetShown(list_icon_target1, true);
    SetShown(list_icon_target2, true);
    SetShown(list_icon_jail, false);
    for (auto& row : playerListItems)
        row.ActivateCheck2(isPossibleTarget2[static_cast<size_t>(row.id)]);
}

void CUIHandler::EndOfTwoTargetNight() {
    isTwoTargetNight = false;
    // The flags are wiped so that the next TwoTargetNight does not offer this night's targets
    // again.
    isPossibleTarget2.fill(false);
    SetShown(list_icon_target1, false);
    SetShown(list_icon_target2, false);
    SetShown(list_icon_jail, false);
    for (auto& row : playerListItems)
        row.ActivateCheck2(false);
}

// Offers jail checks on every living row except the player's own, and unticks all of them
// first-hand rather than relying on HideJailChecks having run.
void CUIHandler::ResetJailChecks() {
    isJailCheckShown = true;
    SetShown(list_icon_jail, true);
    for (auto& row : playerListItems) {
        row.ActivateCheck2(SeatAlive(row.id) && ServerIdOf(row.id) != myID);
        row.ToggleCheck2(false);
    }
}

void CUIHandler::HideJailChecks() {
    isJailCheckShown = false;
    SetShown(list_icon_jail, false);
    for (auto& on : jailCheckOn)
        on = 0;
    for (auto& row : playerListItems)
        row.ActivateCheck2(false);
}

// Each row takes its name by its own id, not by its place in the list. The role buttons follow the
// manager's role, and myRoleID serves only when there is no manager.
void CUIHandler::setupNames(const std::array<int32_t, kMaxPlayers>& ids,
                            const std::array<std::string, kMaxPlayers>& names) {
    rowIds = ids;
    rowNames = names;
    areNamesShown = true;
    for (auto& row : playerListItems)
        row.Setup(names[static_cast<size_t>(row.id)]);
    ShowRoleButtons(CGameManager::GameManager ? CGameManager::GameManager->myRole : myRoleID);
    SetUpRoleGuide();
}

void CUIHandler::ShowRoleButtons(int32_t role) {
    obj_deathnote = IsDeathNoteHolder(role);
    SetShown(mayorButton, role == kMayorRole);
}

void CUIHandler::ShowRoleOn(engine::ui::Text* title, engine::ui::Text* desc, const RoleItem& item) {
    if (title)
        title->SetText(ColouredTitle(item));
    if (desc)
        desc->SetText(item.desc);
}

void CUIHandler::SetUpRoleGuide() {
    ShowRoleOn(myRole0.Get(), roleDesc0.Get(), myRoleItem);
}

// The role is written to the manager first, then the buttons, panels and board follow it. A role
// the catalogue does not hold still goes through, with an empty name on the board and the mafia
// list hidden.
void CUIHandler::ChangeRole(int32_t role) {
    if (auto* gm = CGameManager::GameManager)
        gm->myRole = role;
    ShowRoleButtons(role);
    const auto* catalogue = CRole2Handler::Roles2;
    const RoleItem* item = catalogue ? catalogue->GetRoleItemByID(role) : nullptr;
    if (!item || item->team != 1)
        SetShown(obj_mafList, false);
    // This must come before isShowing is set to 3, because CloseEm closes the panel named by
    // isShowing and then resets it to 0.
    CloseEm();
    Board00Down("نقش جدید شما : " + (item ? item->name : std::string()));
    isShowing = 3;
}

void CUIHandler::Promote2Mafioso() {
    obj_deathnote = true;
    if (auto* title = myRole0.Get())
        title->SetText(">/color< نوچه مافیا >color=#BF0000FF<");
    // The description comes from the catalogue's entry; none there is no text.
    const auto* catalogue = CRole2Handler::Roles2;
    const RoleItem* item = catalogue ? catalogue->GetRoleItemByID(kPromotedRole) : nullptr;
    if (auto* desc = roleDesc0.Get())
        desc->SetText(item ? item->desc : std::string());
}

void CUIHandler::SetUpMafList(const std::vector<int32_t>& roles, const std::vector<int32_t>& ids) {
    mafRoles = roles;
    mafIds = ids;
    SetShown(obj_mafias, true);
    // Only as many rows are shown as the shorter list has entries, so the loop can index both
    // lists by the same k.
    auto shown = mafListRows.Show(std::min(roles.size(), ids.size()));
    auto* gm = CGameManager::GameManager;
    for (size_t k = 0; k < shown.size(); ++k) {
        const int32_t index = gm ? gm->GetClientID(ids[k]) : -1;
        // GetClientID's negative result for an unknown player must not reach the names array; that
        // row gets an empty name.
        if (auto* n = shown[k]->Find("name"))
            if (auto* t = n->GetComponent<engine::ui::Text>())
                t->SetText(index < 0 ? std::string() : gm->names[static_cast<size_t>(index)]);
        if (auto* r = shown[k]->Find("role"))
            if (auto* t = r->GetComponent<engine::ui::Text>())
                t->SetText(CRoleHandler::RoleHandler ? CRoleHandler::RoleHandler->GetNameByID(roles[k]) : "");
    }
}

// Each call writes the labels from the first one on and replaces the count rather than adding to
// it: 5 titles followed by 7 leaves rolewNum at 7. Longer lists are cut to 16, and once 16 are set
// further calls are ignored.
void CUIHandler::AddRole(const std::vector<std::string>& titles) {
    if (rolewNum == kRolesPresent)
        return;
    if (rolewNum == 0)
        SetShown(obj_Roles_title, true);
    const size_t n = std::min(titles.size(), kRolesPresent);
    auto labels = txt_RoleWs.Show(n);
    for (size_t k = 0; k < labels.size(); ++k)
        if (auto* t = labels[k]->GetComponent<engine::ui::Text>())
            t->SetText(titles[k]);
    rolewNum = n;
}

std::vector<std::string> CUIHandler::ShownRoles() const {
    std::vector<std::string> shown;
    if (auto* labels = obj_RoleLabels.Get())
        for (const auto& label : labels->children())
            if (label->activeSelf())
                if (auto* t = label->GetComponent<engine::ui::Text>())
                    shown.push_back(t->text());
    return shown;
}

// The current phase decides what a tap means: in phase 4 it is a night target, in phase 5 a vote,
// and in other phases nothing is sent. A missing manager, link or server id also ends it here.
void CUIHandler::ChooseTarget(int32_t index) {
    auto* gm = CGameManager::GameManager;
    auto* link = Link();
    const int32_t id = ServerIdOf(index);
    if (!gm || !link || id < 0)
        return;
    if (gm->currentPhase == 4) {
        if (myRoleItem.id == kGuesserRole) {
            // The guesser's tap has two stages. A first tap on player 7 sets NatoingID to 7, opens
            // the role list and sends 7; a second tap on 7 sends it again and clears NatoingID,
            // while a tap on 9 moves the guess to 9.
            if (NatoingID == id) {
                link->SetNightTarget(id);
                NatoingID = -1;
            } else {
                NatoingID = id;
                SetupNatoRoleList(gm->names[static_cast<size_t>(index)]);
                link->SetNightTarget(id);
            }
        } else {
            link->SetNightTarget(id);
        }
    } else if (gm->currentPhase == 5) {
        link->Vote(id);
    }
}

// The role entries and their button listeners are built on the first opening only, since adding
// the listeners every time would repeat the choice per click. Later openings change just the title
// and show the panel.
void CUIHandler::SetupNatoRoleList(const std::string& playerName) {
    if (!isNatoRolesSetup) {
        std::vector<const RoleItem*> roles;
        if (auto* catalogue = CRole2Handler::Roles2) {
            roles = catalogue->morvikRoles;
            roles.insert(roles.end(), catalogue->neutralRoles.begin(), catalogue->neutralRoles.end());
        }
        auto items = natoRolesContent.Show(roles.size());
        for (size_t k = 0; k < items.size(); ++k) {
            const RoleItem& role = *roles[k];
            if (auto* t = items[k]->Find("title"))
                if (auto* text = t->GetComponent<engine::ui::Text>())
                    text->SetText(role.name);
            if (auto* l = items[k]->Find("logo"))
                if (auto* image = l->GetComponent<engine::ui::Image>())
                    ui::ShowPicture(*image, role.image ? &*role.image : nullptr);
            if (auto* button = items[k]->GetComponent<engine::ui::Button>()) {
                // The id is copied so that the listener, which runs long after this loop, does not
                // hold the local reference.
                const int32_t roleId = role.id;
                button->onClick.AddListener(*this, [this, roleId] { ChooseNatoRole(roleId); });
            }
        }
        isNatoRolesSetup = true;
    }
    SetText(NatoBoxTitle, "حدس شما برای نقش " + playerName);
    isShowing = 10;
    SetShown(obj_NatoRoles, true);
    if (auto* animator = an_NatoRoles.Get())
        animator->SetTrigger("in");
}

// An id of -1 means leaving without a guess: the pending target is sent once more, as a second tap
// on the player does, and then forgotten. Any other id goes out as the guess and keeps NatoingID.
// Both ways close the list.
void CUIHandler::ChooseNatoRole(int32_t roleId) {
    auto* link = Link();
    if (roleId != -1) {
        if (link)
            link->SetGuessedRoleID(roleId);
    } else {
        isShowing = -1;
        if (link && NatoingID >= 0)
            link->SetNightTarget(NatoingID);
        NatoingID = -1;
    }
    if (auto* animator = an_NatoRoles.Get())
        animator->SetTrigger("out");
    SetShown(obj_NatoRoles, false);
}

// The same button column serves two purposes, told apart by isTwoTargetNight, so that flag must
// match the column being shown.
void CUIHandler::ChooseJailTarget(int32_t index) {
    auto* link = Link();
    const int32_t id = ServerIdOf(index);
    if (!link || id < 0)
        return;
    if (isTwoTargetNight)
        link->SetNightTarget2(id);
    else
        link->SetDayTarget(id);
}

// Pressing the chosen side again clears it locally: from -1, a vote of 1 gives 1 and another 1
// gives -1. The link is sent the vote on both presses. A value other than 0 or 1 sends nothing and
// clears the choice, and a button's place in judgeButtons is its vote value.
void CUIHandler::Judge(int32_t vote) {
    if (vote == 0 || vote == 1)
        if (auto* link = Link())
            link->Judge(vote);
    if (vote == 0 || vote == 1)
        judgement = judgement == vote ? -1 : vote;
    else
        judgement = -1;
    // The selected button is drawn pressed; the other and a repeat are not.
    for (size_t k = 0; k < judgeButtons.size(); ++k)
        if (auto* button = judgeButtons[k].Get())
            if (auto* image = button->GetComponent<engine::ui::Image>())
                image->SetColor(judgement == static_cast<int32_t>(k) ? engine::Color{1, 0.85f, 0.3f, 1}
                                                                     : engine::Color{1, 1, 1, 1});
}

// A call within 2 seconds of the last timed attempt is dropped without a message. Accepted, Latin
// and non-Persian names start that wait, but an empty one does not, so the player can type and
// retry at once. A Latin name stays in the box, whereas a non-Persian one is cleared.
void CUIHandler::SetName() {
    const double now = engine::Time::time();
    if (now - sn_time < kRepeatSeconds)
        return;
    auto* input = inp_name.Get();
    const auto check = CheckName(input ? input->text() : std::string());
    SetText(txt_setNameLog, std::string(NameLogLine(check.verdict)));
    switch (check.verdict) {
    case NameVerdict::Latin:
        sn_time = now;
        return;
    case NameVerdict::NotPersian:
        if (input)
            input->SetText("");
        sn_time = now;
        return;
    case NameVerdict::Empty:
        return;
    case NameVerdict::Accepted:
        break;
    }
    if (auto* link = Link())
        link->SendName(check.name);
    // Kept under the key that SETNAME_COME reads to prefill the box next time.
    engine::Prefs::SetString("lastSurname", check.name);
    if (input)
        input->SetText("");
    sn_time = now;
}

// Only asks for confirmation; the mayor's button stays until Revealed hides it and ends any
// waiting notice.
void CUIHandler::RevealMayor() {
    SetText(d_text, "آیا از آشکار سازی نقش خود اطمینان دارید؟");
    SetShown(anm_YesNo, true);
}

void CUIHandler::D_OnNo() {
    SetShown(anm_YesNo, false);
}

void CUIHandler::Revealed() {
    SetShown(mayorButton, false);
    Waiting(false);
}

void CUIHandler::StartWithBots() {
    if (auto* link = Link())
        link->StartWithBots();
    SetShown(obj_startWithBots, false);
}

// A refused message gets a local notice and does not move LastChatTime, so repeated tries do not
// prolong the wait. After a send at 10.0 s, one at 11.5 s is refused and one at 12.0 s goes
// through.
void CUIHandler::SendDefaultMsg(std::string_view text) {
    const double now = engine::Time::time();
    if (now - LastChatTime < kRepeatSeconds) {
        if (auto* chat = CChatManager::ChatManager)
            chat->AddMessege("لطفا صبر کنید.", "", "GUILTY");
        return;
    }
    if (auto* link = Link())
        link->SendChat(text);
    LastChatTime = now;
}

void CUIHandler::Board00Down(std::string text) {
    // The replaced board's pending close must not cut the new one short.
    if (m_board)
        StopRoutine(m_board);
    m_board = StartRoutine(BoardRoutine(std::move(text)));
}

Routine CUIHandler::BoardRoutine(std::string text) {
    auto* board = anm_board00.Get();
    if (board) {
        // Switching off and on makes a board still visible from an earlier text go through
        // activation again before its trigger is set.
        board->SetActive(false);
        board->SetActive(true);
        if (auto* rect = board->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({0, 47});
    }
    SetText(txt_board00, std::move(text));
    if (auto* animator = an_board00.Get())
        animator->SetTrigger("boardcome");
    co_await WaitSeconds{3};
    if (auto* animator = an_board00.Get())
        animator->SetTrigger("boardgo");
    SetShown(anm_board00, false);
    // An empty handle tells Board00Down that no close is pending, so it has nothing to stop.
    m_board = {};
}

// Turning off when nothing is waiting does nothing, so callers such as Revealed may do it freely.
// Without the panel object no state changes at all, so isWaiting is never set with nothing on
// screen.
void CUIHandler::Waiting(bool on) {
    if (!on && !isWaiting)
        return;
    if (!an_PleaseWait)
        return;
    if (on) {
        if (auto* animator = an_PleaseWaitAnimator.Get())
            animator->SetTrigger("waitin");
        SetShown(an_PleaseWait, true);
        isWaiting = true;
        // Turning on again restarts the time limit. Turning off does not stop the routine, which
        // ends by itself at its next tick; if waiting resumes before that, the old one is stopped
        // here and cannot cut the new wait short.
        if (m_waitingTimeOut)
            StopRoutine(m_waitingTimeOut);
        m_waitingTimeOut = StartRoutine(WaitingTimeOut());
    } else {
        if (auto* animator = an_PleaseWaitAnimator.Get())
            animator->SetTrigger("waitout");
        SetShown(an_PleaseWait, false);
        isWaiting = false;
    }
}

bool CUIHandler::IsWaitingShown() const {
    return IsShown(an_PleaseWait);
}

Routine CUIHandler::WaitingTimeOut() {
    // A tick now and every 0.5 s; the 42nd, at 20.5 s, gives up.
    for (int32_t tick = 1; isWaiting; ++tick) {
        if (tick == kWaitingTicks) {
            m_waitingTimeOut = {};
            Waiting(false);
            Board00Down("مشکلي پيش آمد، لطفا دوباره تلاش کنيد.");
            break;
        }
        co_await WaitSeconds{0.5};
    }
}

Routine CUIHandler::RoleRandomize() {
    co_await WaitSeconds{0.01};
    const auto* catalogue = CRole2Handler::Roles2;
    const size_t count = catalogue ? catalogue->allRoles.size() : 0;
    // With a role known there are at most 12 spins of 0.05 s, about 0.6 s; with myRoleID at -1
    // there is one per catalogue entry. A catalogue of 5 roles gives 5 spins, and a missing one
    // gives none, so the loop never dereferences a null catalogue.
    const size_t spins = myRoleID == -1 ? count : std::min<size_t>(12, count);
    for (size_t k = 0; k < spins; ++k) {
        const RoleItem& shown =
            *catalogue->allRoles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)))];
        ShowRoleOn(myRole0.Get(), roleDesc0.Get(), shown);
        ++roleSpins;
        co_await WaitSeconds{0.05};
    }
    // myRoleItem is read only after the spins, so a role set while they run is the one revealed.
    ShowRoleOn(myRole0.Get(), roleDesc0.Get(), myRoleItem);
    SetText(Alliance, std::string(AllianceOf(myRoleItem.team)));
    co_await WaitSeconds{0.8};
    if (auto* animator = an_RoleReveal.Get())
        animator->SetTrigger("go2");
}

void CUIHandler::ShowTheFuckingNames(int32_t close) {
    // A close value of 1 hides the names whatever their state; other values switch them over.
    areNamesShown = close != 1 && !areNamesShown;
}

// isShowing must still name the open panel when ClosePanel is called, so it is reset last.
void CUIHandler::CloseEm() {
    CloseTutorial();
    ClosePanel(isShowing);
    isShowing = 0;
}

void CUIHandler::ShowStartOverlays(bool shown) {
    SetShown(CTT_showDead, shown);
    SetShown(ctt_log, shown);
}

void CUIHandler::HideDeadOverlay() {
    if (IsShown(CTT_showDead))
        SetShown(CTT_showDead, false);
}

void CUIHandler::HideLog() {
    SetShown(ctt_log, false);
}

} // namespace morvik::game
