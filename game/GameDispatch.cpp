#include "game/GameDispatch.h"

#include "engine/CommandTable.h"
#include "engine/Log.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CInGameRoleGuideUIHandler.h"
#include "game/CMapManager.h"
#include "game/CRole2Handler.h"
#include "game/CSpawn.h"
#include "game/CSponserHandler.h"
#include "game/CTheEndHandler.h"
#include "game/CUIHandler.h"
#include "game/ChatWrap.h"
#include "game/MatchSingleton.h"
#include "net/CSvLink.h"
#include "net/MessageLine.h"
#include "net/ProfileInfoLine.h"

#include <random>
#include <string>
#include <vector>

namespace morvik::game {

namespace {

using net::CSvLink;
using net::LineError;
using net::MessageLine;
using net::ParseInt;
using net::Record;

// A "PhaseChanged" carrying this exact text is not a phase change at all.
constexpr std::string_view kIgnoredPhaseText = "11";
constexpr int32_t kPhaseNight = 4;
constexpr int32_t kPhaseLastWord = 8;
constexpr int32_t kPhaseIgnoredWhileRejoining = 11;
constexpr int32_t kPhaseJudgementResult = 71;

CGameManager& GM() {
    return RequireManager(CGameManager::GameManager, "CGameManager");
}
CUIHandler& UI() {
    return RequireManager(CUIHandler::UIHandler, "CUIHandler");
}
CSpawn& Spawn() {
    return RequireManager(CSpawn::CSPAWN, "CSpawn");
}
CMapManager& Map() {
    return RequireManager(CMapManager::MapManager, "CMapManager");
}
CChatManager& Chat() {
    return RequireManager(CChatManager::ChatManager, "CChatManager");
}
CTheEndHandler& TheEnd() {
    return RequireManager(CTheEndHandler::instance, "CTheEndHandler");
}
CSponserHandler& Sponsors() {
    return RequireManager(CSponserHandler::Sponser, "CSponserHandler");
}
CInGameRoleGuideUIHandler& RoleGuide() {
    return RequireManager(CInGameRoleGuideUIHandler::instance, "CInGameRoleGuideUIHandler");
}
CRole2Handler& Roles() {
    return RequireManager(CRole2Handler::Roles2, "CRole2Handler");
}

// The match screen's effects go one way: through the scene's seams the link holds.
net::GameLinkSeams* Screen(CSvLink& link) {
    return link.seams.Get();
}

int32_t ClientOf(int32_t playerId) {
    int32_t c = GM().GetClientID(playerId);
    if (c < 0)
        throw LineError("Game: no seat holds player " + std::to_string(playerId));
    return c;
}

size_t Seat(int32_t client) {
    return static_cast<size_t>(client);
}

// ---- Link and connection ----

void OnDisconnected(CSvLink& link, const MessageLine&) {
    link.ShowConnectionLost();
}
void OnExitGame(CSvLink& link, const MessageLine&) {
    if (auto* s = Screen(link))
        s->BackToMenu();
}
void OnHideWaiting(CSvLink&, const MessageLine&) {
    UI().isWaiting = false;
}
void OnServerNotify(CSvLink&, const MessageLine& line) {
    UI().Call("Board00Down(" + line.Item(1) + ")");
}
void OnProfileInfo(CSvLink&, const MessageLine& line) {
    auto p = net::ReadProfileInfo(line);
    auto& ui = UI();
    ui.profile = std::move(p);
    ui.Call("SetUpProfile");
}
void OnProfileJson(CSvLink&, const MessageLine& line) {
    UI().profileJson = line.Item(1);
}
void OnDisableAds(CSvLink&, const MessageLine&) {
    UI().isAded = false;
}
void OnCurrentBooster(CSvLink&, const MessageLine& line) {
    float m = line.Float(1);
    UI().booster = m;
    TheEnd().currentBooster = m;
}
void OnScrollUsed(CSvLink&, const MessageLine&) {
    UI().obj_scrollUsed = true;
}

// ---- Phases, map and start ----

void OnPhaseChanged(CSvLink& link, const MessageLine& line) {
    if (line.Item(1) == kIgnoredPhaseText)
        return;
    const int32_t phase = line.Int(1);
    auto& gm = GM();
    auto& ui = UI();
    auto& run = link.run();
    run.lastPhase = phase;
    if (run.isReconnecting) {
        run.isReconnecting = false;
        if (phase > 2) {
            if (auto* s = Screen(link)) {
                if (phase != kPhaseNight)
                    s->WhatIsDeadMayNeverDie();
                s->CloudHanlde(false);
            }
            gm.startSomeShit(phase);
        }
        ui.obj_Starting = false;
    }
    ui.GPhase = phase;
    // Read only now: a bad duration leaves the rejoin and the phase above done.
    const int32_t duration = line.Int(2);
    gm.currentPhaseDuration = duration;
    gm.HandlePhase(phase, true);
    if (phase > 2)
        ui.Call("HandleCountDown(" + std::to_string(phase) + "," + std::to_string(duration) + ")");
    else if (phase == 1)
        ui.Call("SNCT(" + std::to_string(duration) + ")");
}

void OnPhaseChanging(CSvLink& link, const MessageLine& line) {
    const int32_t phase = line.Int(1);
    auto& run = link.run();
    run.lastPhase = phase;
    if (run.isReconnecting && (phase == kPhaseLastWord || phase == kPhaseIgnoredWhileRejoining))
        return;
    const int32_t time = line.Int(2);
    auto& gm = GM();
    gm.changingTime = time;
    gm.HandlePhase(phase, false);
}

void OnStartingCountDown(CSvLink&, const MessageLine& line) {
    UI().SCCT = line.Item(1);
}
void OnShowAddBotButt(CSvLink& link, const MessageLine&) {
    if (auto* s = Screen(link))
        s->ShowStartWithBots();
}
void OnSelectedMap(CSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    Map().PrepareMap(id, line.Item(2));
}
void OndayEvent(CSvLink&, const MessageLine&) {
    Map().CueDayEvent();
}

// ---- Players, roles and names ----

void OnInfoList(CSvLink&, const MessageLine& line) {
    auto& gm = GM();
    auto& spawn = Spawn();
    auto& map = Map();
    auto& ui = UI();
    size_t seat = 0;
    for (const auto& r : line.Records()) {
        // The game server sends no more; a match has no seat for a thirteenth.
        if (seat == kMaxPlayers)
            break;
        try {
            gm.id[seat] = r.Int(0);
            gm.names[seat] = r.Value(1);
            gm.isAlive[seat] = true;
            spawn.house_id[seat] = r.Int(3);
            spawn.char_id[seat] = r.Int(2);
            spawn.animID[seat] = r.Int(4);
            spawn.tomb_id[seat] = r.Int(5);
        } catch (const LineError&) {
            // The seat stays free; the next record is written to it.
            continue;
        }
        ++seat;
    }
    const auto count = static_cast<int32_t>(seat);
    gm.seated = count;
    map.MakeSureOfTheMap7Anims();
    spawn.CorrectAnimationIDs();
    ui.playerCount = count;
    spawn.Spawn3(count);
}

void OnYourID(CSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    GM().myID = id;
    UI().myID = id;
}

void SetRole(int32_t role) {
    auto& catalogue = Roles();
    auto& gm = GM();
    auto& ui = UI();
    gm.myRole = role;
    ui.myRoleID = role;
    if (const auto* item = catalogue.GetRoleItemByID(role)) {
        ui.myRoleItem = *item;
    } else {
        ui.myRoleItem = catalogue.RoleNotFound;
        ui.myRoleItem.id = role;
        engine::Log::Warning("ROLE NOT FOUND!");
    }
}

void OnRole(CSvLink&, const MessageLine& line) {
    SetRole(line.Int(1));
}
void OnChangeRole(CSvLink&, const MessageLine& line) {
    int32_t role = line.Int(1);
    UI().Call("ChangeRole(" + std::to_string(role) + ")");
    SetRole(role);
}
void OnMafList(CSvLink&, const MessageLine& line) {
    std::vector<int32_t> roles, ids;
    for (const auto& r : line.Records()) {
        // The screen's mafia list has a row per seat at most.
        if (ids.size() == kMaxPlayers)
            break;
        ids.push_back(r.Int(0));
        roles.push_back(r.Int(1));
    }
    auto& ui = UI();
    ui.mafRoles = std::move(roles);
    ui.mafIds = std::move(ids);
}
void OnRolewMojud(CSvLink&, const MessageLine& line) {
    std::vector<std::string> entries(line.items().begin() + 1, line.items().end());
    auto& guide = RoleGuide();
    UI().roleEntries = entries;
    guide.rolewMojuds = std::move(entries);
}
void OnPromote2Mafioso(CSvLink&, const MessageLine&) {
    UI().Call("Promote2Mafioso");
}
void OnMayorRevealed(CSvLink&, const MessageLine&) {
    UI().Call("Revealed");
}
void OnLastNuetralRole(CSvLink&, const MessageLine& line) {
    UI().neutRole = line.Int(1);
}
void OnSetNameLog(CSvLink&, const MessageLine& line) {
    UI().txt_setNameLog = line.Item(1);
}

// ---- Targets, votes and judgement ----

// Sets one player's target flag; a record whose player has no seat is skipped.
void SetTarget(std::array<bool, kMaxPlayers>& flags, const Record& r) {
    try {
        const auto& value = r.Value(1);
        if (value != "1" && value != "0")
            return;
        flags[Seat(ClientOf(r.Int(0)))] = value == "1";
    } catch (const LineError&) {
    }
}

void OnPossibleTargets(CSvLink&, const MessageLine& line) {
    auto& ui = UI();
    size_t counted = 0;
    for (const auto& r : line.Records()) {
        if (r.Value(0).empty())
            continue;
        if (counted == ui.isPossibleTarget.size())
            break;
        ++counted;
        SetTarget(ui.isPossibleTarget, r);
    }
    ui.Call("HandleChecks(PHASE_NIGHT)");
}

void OnPossibleTargets2(CSvLink& link, const MessageLine& line) {
    auto& ui = UI();
    for (const auto& r : line.Records())
        if (!r.Value(0).empty())
            SetTarget(ui.isPossibleTarget2, r);
    if (link.isStoredMsg)
        link.isTwoTargeted = true;
    else if (auto* s = Screen(link))
        s->TwoTargetNight();
}

// The link has refilled its check lists already (and holds "Checks1" back during the replay).
void OnChecks1(CSvLink& link, const MessageLine&) {
    auto& ui = UI();
    ui.checkIds = link.run().firstChecks.ids;
    ui.checkOn = link.run().firstChecks.isOn;
}
void OnChecks2(CSvLink& link, const MessageLine&) {
    auto& ui = UI();
    ui.jailCheckIds = link.run().secondChecks.ids;
    ui.jailCheckOn = link.run().secondChecks.isOn;
}

void OnVoteCount(CSvLink&, const MessageLine& line) {
    // One count per seat: the screen's vote table has no row for more.
    std::vector<int32_t> counts;
    for (size_t i = 1; i < line.size() && counts.size() < kMaxPlayers; ++i)
        counts.push_back(line.Int(i));
    UI().voteCounts = std::move(counts);
}
void OnHide(CSvLink&, const MessageLine&) {
    UI().Call("HideVotes");
}
// During the replay the link keeps the accused itself and never hands the line on.
void OnBringForJudgment(CSvLink&, const MessageLine& line) {
    int32_t id = line.Int(1);
    auto& spawn = Spawn();
    GM().susID = id;
    spawn.BlackOut("JUDGE");
}
void OnJudged(CSvLink&, const MessageLine& line) {
    Chat().AddMessege("", line.Item(1), "JUDGED");
}
void OnJudgeCanceled(CSvLink&, const MessageLine& line) {
    Chat().AddMessege("", line.Item(1), "UNJUDGED");
}

struct JudgeMode {
    std::string_view vote;
    std::string_view mode;
};
constexpr std::array<JudgeMode, 3> kJudgeModes = {{
    {"0", "JUDGED_INNO"},
    {"1", "JUDGED_GUILTY"},
    {"2", "JUDGED_NOT"},
}};

void OnJudgeMSG(CSvLink&, const MessageLine& line) {
    const auto& name = line.Item(1);
    const auto& vote = line.Item(2);
    for (const auto& row : kJudgeModes)
        if (row.vote == vote)
            Chat().AddMessege(name, "", std::string(row.mode));
}
void OnVoteMSG(CSvLink&, const MessageLine& line) {
    const auto& voter = line.Item(1);
    const auto& voted = line.Item(2);
    if (voted == "-1")
        Chat().AddMessege("", voter, "VOTECANCEL");
    else
        Chat().AddMessege(voted, voter, "VOTE");
}
void OnJudgmentResult(CSvLink& link, const MessageLine& line) {
    const auto& innos = line.Item(1);
    const auto& guilts = line.Item(2);
    auto& ui = UI();
    auto& chat = Chat();
    auto& gm = GM();
    ui.Call("HandleBillboard(RESULT)");
    chat.AddMessege(innos + " رای بیگناه", "", "INNO");
    ui.txt_innos = innos;
    chat.AddMessege(guilts + " رای گناهکار", "", "GUILTY");
    ui.txt_guilts = guilts;
    if (!link.isStoredMsg) {
        gm.newPhase = kPhaseJudgementResult;
        gm.HandlePhase(kPhaseJudgementResult, false);
    }
}

// ---- Deaths ----

void OnLynchedInfo(CSvLink&, const MessageLine& line) {
    LynchRecord r{line.Int(1), line.Item(2), line.Int(3), line.Item(4)};
    auto& ui = UI();
    ui.lynched = std::move(r);
    ui.Call("HandleLynched");
}

std::string NullToEmpty(const std::string& text) {
    return text == "null" ? std::string() : text;
}

void OnLastNightDeadInfo(CSvLink& link, const MessageLine& line) {
    const auto records = line.Records();
    auto& gm = GM();
    auto& ui = UI();
    DeathRecord d;
    for (size_t i = 0; i < records.size(); ++i) {
        // What the first twelve wrote stays written; the report itself is not made.
        if (i == kMaxPlayers)
            throw LineError("Game: more dead than seats");
        const auto& r = records[i];
        // A player without a seat has no row to write to; the others are still reported.
        int32_t c = -1;
        try {
            c = ClientOf(r.Int(0));
        } catch (const LineError&) {
            continue;
        }
        const int32_t role = r.Int(1);
        auto will = NullToEmpty(r.Value(2));
        auto note = NullToEmpty(r.Value(3));
        const auto& killer = r.Value(4);
        gm.roles[Seat(c)] = role;
        ui.strDeadWill[Seat(c)] = will;
        ui.strDeadDN[Seat(c)] = note;
        d.name.push_back(gm.names[Seat(c)]);
        d.will.push_back(std::move(will));
        d.deathnote.push_back(std::move(note));
        d.killer.push_back(killer);
        d.role.push_back(role);
        d.id.push_back(c);
    }
    d.count = static_cast<int32_t>(d.id.size());
    ui.deathData = d;
    if (!link.isStoredMsg) {
        ui.deathReport = std::move(d);
        ui.Call("DeathReport");
    }
}

void OnDIED(CSvLink&, const MessageLine&) {
    auto& ui = UI();
    auto& gm = GM();
    auto& chat = Chat();
    ui.amIAlive = false;
    gm.amIAlive = false;
    chat.AddMessege("", "", "DIED");
    ui.Call("OnOwnDeath");
    gm.Drunk2Fx = false;
}
void OnHasDeathnote(CSvLink&, const MessageLine&) {
    UI().obj_deathnote = true;
}

// ---- Effects ----

// Held back by the link during the replay.
void OnJailed(CSvLink&, const MessageLine&) {
    auto& gm = GM();
    gm.isJailed = true;
    gm.PlayFx("jail");
}
void OnCurseFX(CSvLink&, const MessageLine&) {
    GM().PlayFx("ghost");
}
void OnCameraFxBlood(CSvLink&, const MessageLine&) {
    static thread_local std::mt19937 random{std::random_device{}()};
    auto& gm = GM();
    gm.ShowBlood(std::uniform_int_distribution<int32_t>(1, 3)(random));
    gm.PlayFx("kill");
}
void OnCameraFxHeal(CSvLink&, const MessageLine&) {
    auto& gm = GM();
    UI().Call("PlayHealAnimation");
    gm.PlayFx("heal");
}
void OnCameraFxPoisonStart(CSvLink&, const MessageLine&) {
    GM().Drunk2Fx = true;
}
void OnCameraFxPoisonStop(CSvLink&, const MessageLine&) {
    GM().Drunk2Fx = false;
}
void OnCameraFxGlitch2Start(CSvLink&, const MessageLine&) {
    GM().Glitch = true;
}
void OnCameraFxGlitch2Stop(CSvLink&, const MessageLine&) {
    GM().Glitch = false;
}
void OnJesterSoundFx(CSvLink&, const MessageLine&) {
    auto& gm = GM();
    gm.PlayFx("jester");
    gm.Glitch2Fx = true;
}

// ---- Chat and voice ----

// A chat line that fails to go in is dropped alone.
void AddLines(const std::vector<WrappedLine>& lines, const std::string& sender, const std::string& userID) {
    auto& chat = Chat();
    for (const auto& l : lines) {
        try {
            chat.AddMessege(l.text, sender, l.mode, userID);
        } catch (const std::exception&) {
        }
    }
}

void OnMSG(CSvLink&, const MessageLine& line) {
    const auto& userID = line.Item(3);
    AddLines(WrapChat(line.Item(2)), line.Item(1), userID);
}
void OnDeadMSG(CSvLink&, const MessageLine& line) {
    const auto& userID = line.Item(3);
    AddLines(SplitDeadChat(line.Item(2)), line.Item(1), userID);
}
void OnNewWhisper(CSvLink&, const MessageLine& line) {
    const auto& userID = line.Item(3);
    Chat().AddMessege(line.Item(2), line.Item(1), "WHISPER", userID);
}
void OnServerMSG(CSvLink&, const MessageLine& line) {
    Chat().AddMessege(line.Item(1), "", "SERVER");
}
void OnCustomServerMSG(CSvLink&, const MessageLine& line) {
    Chat().AddMessege(line.Item(1), line.Item(2), "CUSTOM");
}

void AddVoice(const MessageLine& line, std::string mode) {
    VoiceLine v{line.Item(2),
                line.Item(3),
                std::move(mode),
                line.Item(1),
                line.Item(4),
                static_cast<float>(line.Int(5)) / 100.0f,
                static_cast<float>(line.Int(6)) / 100.0f};
    Chat().AddVoiceMessage(std::move(v));
}
void OnVoiceMSG(CSvLink&, const MessageLine& line) {
    AddVoice(line, "NORMAL");
}
void OnVoiceDeadMSG(CSvLink&, const MessageLine& line) {
    AddVoice(line, "DEAD");
}
void OnVoiceWhisperMSG(CSvLink&, const MessageLine& line) {
    AddVoice(line, "WHISPER");
}
void OnVoiceParameters(CSvLink&, const MessageLine& line) {
    // Each value is read where it is used: a bad one leaves what came before it done.
    auto& chat = Chat();
    const bool enabled = line.Item(1) == "1";
    chat.minimumVoiceLength = line.Int(2);
    chat.duration = line.Int(3);
    chat.txt_voiceMinError = "براي فرستادن پيام صوتي، " + line.Item(2) + " ثانيه دکمه را نگه داريد.";
    chat.txt_voiceLimitError = "تنها " + line.Item(4) + " پیام صوتی میتوانید در هر فاز بفرستید!";
    chat.isVoiceEnabled = enabled;
    chat.sendButtonTrigger = enabled ? "voice" : "chat";
    chat.voiceCountLimit = line.Int(4);
    chat.SetPitch(static_cast<float>(line.Int(5)) / 100.0f);
}

// ---- End of the match and sponsors ----

void OnGameFinished(CSvLink&, const MessageLine& line) {
    auto& ui = UI();
    ui.winner = line.Item(1);
    ui.winnerColor = line.Item(2);
    ui.Call("GameOver2(ShowAd)");
}
void OnBonus(CSvLink&, const MessageLine& line) {
    const auto& trophies = line.Item(1);
    const auto& coin = line.Item(2);
    const auto& energy = line.Item(3);
    auto& ui = UI();
    ui.bonusCoin = coin;
    ui.bonusTrophies = trophies;
    ui.bonusEnergy = energy;
}

int32_t IntOrZero(const Record& r, size_t index) {
    try {
        return r.Int(index);
    } catch (const LineError&) {
        return 0;
    }
}

void OnLastInfo(CSvLink&, const MessageLine& line) {
    EndPlayers p;
    for (const auto& r : line.Records()) {
        if (r.size() < 8)
            throw LineError("Game: a last-info record lacks values");
        p.names.push_back(r.Value(1));
        p.user.push_back(r.Value(2));
        p.roles.push_back(IntOrZero(r, 3));
        p.logos.push_back(IntOrZero(r, 4));
        p.id.push_back(IntOrZero(r, 5));
        p.vip.push_back(IntOrZero(r, 6));
        p.isWinner.push_back(IntOrZero(r, 7));
    }
    UI().endPlayers = std::move(p);
}
void OnEndData(CSvLink&, const MessageLine& line) {
    EndStats s{line.Item(1), line.Item(2), line.Item(3), line.Item(4)};
    TheEnd().SetStats(std::move(s));
}
void OnGameEndMaskImages(CSvLink&, const MessageLine& line) {
    UI().gameEndMaskJson = line.Item(1);
}
void OnShowEndGameMask(CSvLink&, const MessageLine& line) {
    UI().gameEndMask = line.Int(1);
}
void OnShowSponser(CSvLink&, const MessageLine& line) {
    const auto& name = line.Item(1);
    Sponsors().ShowAd(name, line.Item(2));
}
void OnLastAd(CSvLink&, const MessageLine& line) {
    const auto& name = line.Item(1);
    const auto& format = line.Item(2);
    Sponsors().ShowEndSponser(name, format, line.Item(3));
}
void OnStopSponser(CSvLink&, const MessageLine&) {
    Sponsors().StopAd();
}

// ---- Accepted without effect ----

void OnConnectedUsers(CSvLink&, const MessageLine&) {}
void OnHack(CSvLink&, const MessageLine&) {}
void OnUnHack(CSvLink&, const MessageLine&) {}
void OnPoison(CSvLink&, const MessageLine&) {}
void OnUnPoison(CSvLink&, const MessageLine&) {}
void OnLynch(CSvLink&, const MessageLine&) {}
void OnRolesInfo(CSvLink&, const MessageLine&) {}
void OnEndStats(CSvLink&, const MessageLine&) {}

struct Row {
    GameReceived command;
    GameDispatch::Handler handler;
};

// One row per command of the list, each to its handler On<command>.
constexpr std::array<Row, kGameReceivedCount> kTable = {{
#define MORVIK_GAME_RECEIVED(name) {GameReceived::name, &On##name},
#include "game/GameReceivedList.h"
#undef MORVIK_GAME_RECEIVED
}};

static_assert(engine::RowsInOrder(kTable), "one row per command, in the command order");

} // namespace

std::optional<GameReceived> GameDispatch::Find(std::string_view command) {
    return engine::FindCommand<GameReceived>(kGameReceivedNames, command);
}

bool GameDispatch::Dispatch(net::CSvLink& from, const net::MessageLine& line) {
    auto command = Find(line.command());
    if (!command)
        return false;
    auto index = static_cast<size_t>(*command);
    kTable[index].handler(from, line);
    ++m_handled[index];
    return true;
}

void GameDispatch::Install(net::CSvLink& target) {
    m_installed = engine::Handle<net::CSvLink>(target);
    target.OnMessage = [](net::CSvLink& from, const net::MessageLine& line) {
        if (auto* self = instance)
            self->Dispatch(from, line);
    };
}

void GameDispatch::Awake() {
    ClaimMatchSingleton(this, instance, "GameDispatch");
}

void GameDispatch::Start() {
    if (instance != this)
        return;
    auto* target = link ? link.Get() : CSvLink::SvLink;
    if (target)
        Install(*target);
}

void GameDispatch::OnDestroy() {
    if (auto* target = m_installed.Get())
        target->OnMessage = nullptr;
    ReleaseMatchSingleton(this, instance);
}

} // namespace morvik::game
