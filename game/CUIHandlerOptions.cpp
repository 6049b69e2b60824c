// The match screen's options around other players: the options box of a seated player (whisper, mute,
// report), the profile panel, the report of one chat line and the end list's friend and report options.
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "game/CChatManager.h"
#include "game/CGameManager.h"
#include "game/CUIHandler.h"
#include "net/CSvLink.h"
#include "startup/CAssetsHandler.h"
#include "ui/ShowPicture.h"

#include <algorithm>

namespace morvik::game {

namespace {

net::CSvLink* Link() {
    return net::CSvLink::SvLink;
}

// This helper and the ones below do nothing when the handle gives no widget, so the methods
// further down call them without checks of their own.
void Trigger(const engine::Handle<engine::Animator>& animator, std::string_view trigger) {
    if (auto* a = animator.Get())
        a->SetTrigger(trigger);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get())
        t->SetText(std::move(value));
}

// Without a field the text is empty, so a report still goes out, with an empty reason.
std::string FieldText(const engine::Handle<engine::ui::InputField>& field) {
    auto* f = field.Get();
    return f ? f->text() : std::string();
}

void ClearField(const engine::Handle<engine::ui::InputField>& field) {
    if (auto* f = field.Get())
        f->SetText("");
}

void SetFill(const engine::Handle<engine::ui::Image>& image, float amount) {
    if (auto* i = image.Get())
        i->SetFillAmount(amount);
}

void SetPressable(const engine::Handle<engine::ui::Button>& button, bool pressable) {
    if (auto* b = button.Get())
        b->SetInteractable(pressable);
}

void SetSprite(const engine::Handle<engine::ui::Image>& image, const engine::Sprite* sprite) {
    if (auto* i = image.Get())
        ui::ShowPicture(*i, sprite);
}

// An index outside 0 to kMaxPlayers - 1 gives an empty name, which covers id_pOptions at its idle
// value of -1.
std::string PlayerName(int32_t index) {
    auto* gm = CGameManager::GameManager;
    if (!gm || index < 0 || static_cast<size_t>(index) >= kMaxPlayers)
        return {};
    return gm->names[static_cast<size_t>(index)];
}

int32_t ServerIdOf(int32_t index) {
    auto* gm = CGameManager::GameManager;
    return gm ? gm->GetServerID(index) : -1;
}

// myID is this player's server id; the lists are by client index.
int32_t LocalIndex(int32_t myID) {
    auto* gm = CGameManager::GameManager;
    return gm ? gm->GetClientID(myID) : -1;
}

// The menu saves the logged-in user name under this key.
constexpr std::string_view kSavedUserNameKey = "username";
// The chat notice is kMutedBefore, the name and one of the two endings, so the spaces at the inner
// ends keep the name apart from the words.
constexpr std::string_view kMutedBefore = "پیام های ";
constexpr std::string_view kMutedAfter = " برای شما نمایش داده نخواهد شد.";
constexpr std::string_view kUnmutedAfter = " دوباره نمایش داده می شود.";
// The friend button names what a press will do, not the present state: end the friendship or
// invite to one.
constexpr std::string_view kUnfriendLabel = "پایان دوستی";
constexpr std::string_view kFriendLabel = "دعوت دوستی";

} // namespace

// Each fill is the count's share of all games, scaled by the progress t. With 6 won, 3 lost and 1
// drawn, t = 0.5 gives 0.3 and 0.15, and t = 1 gives 0.6 and 0.3. Draws get no value here, since
// img_pDrew stays full.
CUIHandler::ProfileBars CUIHandler::ProfileBarFills(int32_t won, int32_t lost, int32_t drew, double t) {
    // Counts come from the server: negative ones count as none, and the sum is taken wide.
    const double w = std::max(won, 0), l = std::max(lost, 0), d = std::max(drew, 0);
    const double games = w + l + d;
    // Without games the shares would be 0 divided by 0.
    if (games <= 0)
        return {};
    const double progress = std::clamp(t, 0.0, 1.0);
    return {static_cast<float>(progress * w / games), static_cast<float>(progress * l / games)};
}

// ---- Options box ----

bool CUIHandler::OpenPlayerOptions(int32_t i) {
    // A refused index changes nothing, so a box that is already open stays on its player.
    if (i < 0 || i >= playerCount || static_cast<size_t>(i) >= kMaxPlayers || i == LocalIndex(myID))
        return false;
    Show(obj_playerOptions, true);
    Trigger(an_playerOptions, "1");
    // The whisper, mute and report methods below all act on id_pOptions; -1 means that nobody is
    // chosen.
    id_pOptions = i;
    SetText(txt_pO_name, PlayerName(i));
    SetMuteGrey(std::find(muted_players.begin(), muted_players.end(), i) != muted_players.end());
    return true;
}

// The three colour channels get the same grey, while the image keeps its own alpha.
void CUIHandler::SetMuteGrey(bool muted) {
    if (auto* image = btn_Mute.Get()) {
        const float grey = muted ? kMutedGrey : kUnmutedGrey;
        image->SetColor({grey, grey, grey, image->color().a});
    }
}

// With id_pOptions back at -1, a late whisper, mute or report returns early until a box is opened
// again.
void CUIHandler::ClosePlayerOptions() {
    Trigger(an_playerOptions, "out");
    Show(obj_playerOptions, false);
    id_pOptions = -1;
}

// Swaps the box for the whisper bar. It hides the box itself instead of calling
// ClosePlayerOptions, which would reset id_pOptions, and SendWhisper still needs that as the
// addressee.
void CUIHandler::StartWhisper() {
    if (id_pOptions < 0)
        return;
    Trigger(an_playerOptions, "out");
    Show(obj_playerOptions, false);
    auto* chat = CChatManager::ChatManager;
    SetText(txt_whiperee, PlayerName(id_pOptions));
    if (chat) {
        Show(chat->obj_whisper, true);
        if (auto* field = chat->ans.Get())
            field->ActivateInputField();
    }
}

void CUIHandler::SendWhisper(const std::string& text, bool isText) {
    (void)isText; // an emoji goes out as its text, like a typed line
    // Only an open bar has an addressee.
    if (id_pOptions < 0)
        return;
    auto* chat = CChatManager::ChatManager;
    // id_pOptions is also set while only the options box is open, so the bar itself must be
    // showing before text goes out as a whisper.
    if (!chat || !chat->obj_whisper || !chat->obj_whisper->activeInHierarchy())
        return;
    if (auto* link = Link())
        link->Whisper(ServerIdOf(id_pOptions), net::TT(text));
    StopWhisper();
}

void CUIHandler::StopWhisper() {
    if (auto* chat = CChatManager::ChatManager)
        Show(chat->obj_whisper, false);
    id_pOptions = -1;
}

// Flips the mute in two places that must agree: muted_players, by client index, and the chat
// manager, by name. The box stays open, so a second press undoes the first.
void CUIHandler::POMute() {
    if (id_pOptions < 0)
        return;
    auto* chat = CChatManager::ChatManager;
    const std::string name = PlayerName(id_pOptions);
    auto found = std::find(muted_players.begin(), muted_players.end(), id_pOptions);
    // Taken before the list changes, because erase and push_back can invalidate the iterator, and
    // the grey and the notice below still need the old state.
    const bool wasMuted = found != muted_players.end();
    if (wasMuted) {
        muted_players.erase(found);
        if (chat)
            chat->Unmute(name);
    } else {
        muted_players.push_back(id_pOptions);
        if (chat)
            chat->Mute(name);
    }
    SetMuteGrey(!wasMuted);
    if (chat)
        chat->AddMessege(std::string(kMutedBefore) + name +
                             std::string(wasMuted ? kUnmutedAfter : kMutedAfter),
                         "", "SERVER");
}

// Moves the open box to its reason step. The field is emptied so that a reason typed about another
// player is not sent about this one.
void CUIHandler::StartPOReport() {
    if (id_pOptions < 0)
        return;
    Trigger(an_playerOptions, "rep");
    ClearField(inp_POreason);
}

void CUIHandler::SendPOReport() {
    if (id_pOptions < 0)
        return;
    if (auto* link = Link())
        link->ReportByServerID(ServerIdOf(id_pOptions), net::TT(FieldText(inp_POreason)));
    // This must follow the send, which still reads id_pOptions.
    ClosePlayerOptions();
}

// ---- Profile panel ----

void CUIHandler::SetUpProfile(const net::ProfileInfo& info) {
    profile = info;
    SetText(txt_pUserName, info.username);
    // The word "null" stands for no value here and is shown as an empty text.
    SetText(txt_pEkip, info.ekip == "null" ? std::string() : info.ekip);
    SetText(txt_pTrohpies, std::to_string(info.trophy));
    Show(obj_pVIP, info.vip == "1");

    const int32_t id = info.id;
    const bool isFriend = info.isFriend == 1;
    SetText(txt_pFriendButt, std::string(isFriend ? kUnfriendLabel : kFriendLabel));
    if (auto* button = butt_pAddFriend.Get()) {
        // The button is reused from profile to profile. Without the removal, one press would also
        // act on the players shown before.
        button->onClick.RemoveAllListeners();
        // id and isFriend are captured by value, so a press does what the label set above says,
        // for the user it was set for.
        button->onClick.AddListener(*this, [this, id, isFriend] {
            if (isFriend)
                Unfriend(id);
            else
                AddfriendWithID(id);
        });
    }
    // The report button opens the reason box; its send reports this profile's user.
    if (auto* button = butt_pReport.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, [this] { OpenReportBox(); });
    }
    if (auto* button = butt_pRep.Get()) {
        button->onClick.RemoveAllListeners();
        const std::string name = info.username;
        button->onClick.AddListener(*this, [this, name] { Report(name); });
    }
    // An empty user name never counts as the player's own, even when no name is saved.
    const bool own = !info.username.empty() && info.username == engine::Prefs::GetString(kSavedUserNameKey);
    // This also makes the button pressable again after AddfriendWithID or Unfriend has disabled
    // it.
    SetPressable(butt_pAddFriend, !own);
    SetPressable(butt_pReport, !own);
    Show(obj_pReportBox, false);

    if (auto* assets = startup::CAssetsHandler::Assets) {
        SetSprite(img_pLogo, assets->GetLogo(info.logo));
        SetSprite(img_pHouse, assets->Get(startup::ItemView::HLogo, info.house));
        SetSprite(img_pSkin, assets->Get(startup::ItemView::SLogo, info.skin));
    }

    Show(obj_Profile, true);
    Trigger(anm_Profile, "profin");
    Waiting(false);
    SetFill(img_pDrew, 1);
    SetFill(img_pWon, 0);
    SetFill(img_pLost, 0);
    // The raised generation ends the bar routine of an earlier profile, so two routines do not
    // write different shares to the same bars.
    StartRoutine(ProfileBarsRoutine(info.won, info.lost, info.drew, ++m_profileGeneration));
}

// Grows the won and lost bars over kProfileBarSeconds, one step a frame. The fills are set before
// the end check, so the last pass, with t at or past the full time, draws the final shares. A new
// profile or CloseProfile changes m_profileGeneration and the loop ends at its next check.
engine::Routine CUIHandler::ProfileBarsRoutine(int32_t won, int32_t lost, int32_t drew, uint64_t generation) {
    double t = 0;
    while (generation == m_profileGeneration) {
        const auto fills = ProfileBarFills(won, lost, drew, t / kProfileBarSeconds);
        SetFill(img_pWon, fills.won);
        SetFill(img_pLost, fills.lost);
        if (t >= kProfileBarSeconds)
            co_return;
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
}

void CUIHandler::OpenReportBox() {
    ClearField(inp_pRepReason);
    Show(obj_pReportBox, true);
    Trigger(anm_Profile, "profrep");
}

void CUIHandler::ReportBoxBack() {
    Show(obj_pReportBox, false);
    Trigger(anm_Profile, "profin");
}

void CUIHandler::CloseProfile() {
    ++m_profileGeneration;
    Trigger(anm_Profile, "profout");
    Show(obj_Profile, false);
}

// The reason is read at the moment of sending. The panel then goes back to the profile, which
// stays open.
void CUIHandler::Report(const std::string& userName) {
    if (auto* link = Link())
        link->SendReport(net::TT(userName), net::TT(FieldText(inp_pRepReason)));
    ReportBoxBack();
}

void CUIHandler::ReportWithID(int32_t id) {
    if (auto* link = Link())
        link->ReportWithID(id, net::TT(FieldText(inp_pRepReason)));
    ReportBoxBack();
}

// The button is disabled first, so a second press cannot repeat the request; the next SetUpProfile
// decides anew whether it can be pressed.
void CUIHandler::AddfriendWithID(int32_t id) {
    SetPressable(butt_pAddFriend, false);
    if (auto* link = Link())
        link->FriendRequestWithID(id);
}

void CUIHandler::Unfriend(int32_t id) {
    SetPressable(butt_pAddFriend, false);
    if (auto* link = Link())
        link->UnFriend(id);
}

// ---- One chat line's report ----

void CUIHandler::ReportThisMessage(const std::string& text, const std::string& senderId) {
    // A line without a sender id has nobody to report, and the player's own lines are not
    // reportable.
    if (senderId.empty() || senderId == myUserID)
        return;
    reportMSG = text;
    reportMSGID = senderId;
    SetText(txt_reportMSG, text);
    Show(obj_ReportMSG, true);
    Trigger(anm_ReportMSG, "vdin");
}

void CUIHandler::SendReportMSG() {
    if (reportMSGID.empty())
        return;
    int32_t id = 0;
    try {
        // stoi throws for text that does not start with a number, such as "abc", and for a number
        // too large for int. The box then closes with nothing sent.
        id = std::stoi(reportMSGID);
    } catch (const std::exception&) {
        CloseMessageReport();
        return;
    }
    if (auto* link = Link())
        link->ReportMsg(id, "", net::TT(reportMSG));
    Waiting(true);
    // Closing clears reportMSG and reportMSGID, so it comes after the send; the empty id also
    // turns a repeated press into a no-op.
    CloseMessageReport();
}

void CUIHandler::CloseMessageReport() {
    Trigger(anm_ReportMSG, "vdout");
    Show(obj_ReportMSG, false);
    reportMSG.clear();
    reportMSGID.clear();
    SetText(txt_reportMSG, "");
}

// ---- End list options ----

void CUIHandler::OpenUserOptions(int32_t row) {
    if (row < 0 || row == LocalIndex(myID) || static_cast<size_t>(row) >= usernames.size())
        return;
    endPanelCode = kEndOptionsPanel;
    // The row is kept for the friend request and the report, which look up the user name only when
    // they send.
    targetuser = row;
    Show(obj_endOptions, true);
    Trigger(anm_end, "upcome");
}

void CUIHandler::SendFriendRequest() {
    if (targetuser < 0 || static_cast<size_t>(targetuser) >= usernames.size())
        return;
    if (auto* link = Link())
        link->SendFriendRequest(net::TT(usernames[static_cast<size_t>(targetuser)]));
    Trigger(anm_end, "upgo");
    CloseEndOptions();
}

// Moves from the options to the reason step; targetuser stays set for SendReport.
void CUIHandler::OpenReport() {
    if (targetuser < 0)
        return;
    endPanelCode = kEndReportPanel;
    ClearField(inp_rep);
    Trigger(anm_end, "repcome");
}

void CUIHandler::SendReport() {
    if (targetuser < 0 || static_cast<size_t>(targetuser) >= usernames.size())
        return;
    if (auto* link = Link())
        link->SendReport(net::TT(usernames[static_cast<size_t>(targetuser)]), net::TT(FieldText(inp_rep)));
    Trigger(anm_end, "repgo");
    // This resets targetuser, so the name must have been read by now.
    CloseEndOptions();
}

void CUIHandler::CloseEndOptions() {
    targetuser = -1;
    endPanelCode = -1;
    Show(obj_endOptions, false);
}

} // namespace morvik::game
