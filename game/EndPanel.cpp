/*
 * Runs the end of a match: the winner's announcement, the player list, the bonus figures, the
 * end-screen mask, and the ways out or back in. Scene objects are reached through handles, and one
 * that yields null is passed over. GameOver2 opens the panel, and Update keeps the profile buttons
 * in step with the results panel. The mask list and the request to show a mask may come in either
 * order, because ShowGameEndMask waits on m_maskState. Exit opens a message box whose answer comes
 * back through MsgBoxOption.
 */
#include "game/EndPanel.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "game/CChatManager.h"
#include "game/CRoleHandler.h"
#include "game/CTheEndHandler.h"
#include "game/ChatLineFormat.h"
#include "game/MatchSingleton.h"
#include "net/CSvLink.h"
#include "net/GameLinkSeams.h"
#include "startup/CAssetsHandler.h"
#include "startup/ImageUtils.h"
#include "ui/ShowPicture.h"

#include <string>

namespace morvik::game {

using engine::GameObject;
using engine::ui::Text;

namespace {

constexpr std::string_view kSoundKey = "st_sound";
constexpr int32_t kNoAvatar = -1;
constexpr size_t kCoinBurst = 30;
constexpr size_t kTrophyBurst = 30;
// This mask goes behind the panel's other parts.
constexpr int32_t kBackMaskId = 10;

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

void WritePlain(const engine::Handle<Text>& label, std::string text) {
    if (auto* l = label.Get()) {
        l->SetRichText(false); // the server's text, never markup
        l->SetText(std::move(text));
    }
}

Text* TextIn(GameObject& row, std::string_view name) {
    GameObject* child = row.Find(name);
    return child ? child->GetComponent<Text>() : nullptr;
}

void ShowIn(GameObject& row, std::string_view name, bool shown) {
    if (GameObject* child = row.Find(name))
        child->SetActive(shown);
}

// The player lists run in parallel but may differ in length. Past the end of one this reads 0, and
// the overload below reads an empty string.
int32_t At(const std::vector<int32_t>& values, size_t i) {
    return i < values.size() ? values[i] : 0;
}

const std::string& At(const std::vector<std::string>& values, size_t i) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kEmpty;
    return i < values.size() ? values[i] : kEmpty;
}

void Burst(const engine::Handle<engine::ParticleSystem>& particles, size_t count) {
    if (auto* p = particles.Get())
        p->Emit(count);
}

} // namespace

// Copies the music setting to key. Anything but "off" is stored as "on", so passing kMusicSetting
// itself turns an unset value into "on".
void SaveMusicSwitch(std::string_view key) {
    if (!engine::Prefs::IsOpen())
        return;
    const bool off = engine::Prefs::GetString(kMusicSetting, "on") == "off";
    engine::Prefs::SetString(key, off ? "off" : "on");
    if (auto saved = engine::Prefs::Save(); !saved)
        engine::Log::Warning("Match: settings not saved: " + saved.error());
}

void EndPanel::Awake() {
    ClaimMatchSingleton(this, instance, "EndPanel");
}

void EndPanel::OnDestroy() {
    ReleaseMatchSingleton(this, instance);
}

void EndPanel::GameOver2(std::string_view winner, std::string_view colour, bool showAd) {
    SetShown(panel, true);
    SetShown(obj_GOExits, true);
    if (auto* chat = CChatManager::ChatManager) {
        chat->hasGameEnded = true;
        if (auto* box = chat->Anim_ChatBox.Get())
            box->SetTrigger("chatsik");
    }
    SaveMusicSwitch(kSoundKey);
    // One look feeds both this panel and the results panel, so they agree on the winner.
    const WinnerLook look = WinnerLookOf(winner, colour);
    WritePlain(txt_Winner2, look.winner2Text);
    WritePlain(txt_Winner, look.winnerText);
    for (const auto* label : {&txt_Winner, &txt_Winner2})
        if (auto* l = label->Get())
            l->SetColor(look.colour);
    if (auto* cont = txt_Winner_continune.Get())
        cont->gameObject().SetActive(look.showContinue);
    if (auto* results = CTheEndHandler::instance)
        results->SetWinner(look);
    // The advert front here never shows an interstitial, so there is nothing to wait for.
    (void)showAd;
}

void EndPanel::SetPlayerLog2(const EndPlayers& players) {
    const auto rows = PL_rows.Show(players.names.size());
    // The old handles go before the rows are filled, so Update toggles the buttons of the current
    // list alone.
    m_profileButtons.clear();
    const auto* roles = CRoleHandler::RoleHandler;
    const auto* assets = startup::CAssetsHandler::Assets;
    for (size_t i = 0; i < rows.size(); ++i) {
        GameObject& row = *rows[i];
        row.SetName("C_PLPlayer_" + std::to_string(At(players.id, i)));
        if (Text* name = TextIn(row, "txt_name")) {
            // The role's label carries its colour; the player's name is plain text after it.
            name->SetRichText(true);
            const std::string role = roles ? roles->str_RoleGuide(At(players.roles, i)) : std::string();
            // Rich text is on for this label, so markup in a player's name would take effect if it
            // were not escaped.
            name->SetText(role + EscapeMarkup(At(players.names, i)));
        }
        if (Text* user = TextIn(row, "txt_username")) {
            user->SetRichText(false);
            user->SetText(At(players.user, i));
        }
        // -1 leaves the row's picture as it is. A player beyond the end of logos reads 0 and gets
        // logo 0.
        const int32_t avatar = At(players.logos, i);
        if (avatar != kNoAvatar && assets)
            if (GameObject* logo = row.Find("img_logo"))
                if (auto* image = logo->GetComponent<engine::ui::Image>())
                    ui::ShowPicture(*image, assets->GetLogo(avatar));
        // The profile button carries the user id as its name: the row buttons read it from there.
        if (auto* profile = row.GetComponentInChildren<engine::ui::Button>(true)) {
            profile->gameObject().SetName(std::to_string(At(players.id, i)));
            // Update acts on changes alone, so a list that arrives while the results panel covers
            // this one must take the current state here.
            profile->gameObject().SetActive(m_profileButtonsShown);
            m_profileButtons.emplace_back(profile->gameObject());
            // Without this, a row that comes back from an earlier list would call
            // SGetProfileWithID twice on one click.
            profile->onClick.RemoveAllListeners();
            profile->onClick.AddListener(*this, [this] {
                if (auto* buttons = rowButtons.Get())
                    buttons->SGetProfileWithID();
            });
        }
        ShowIn(row, "obj_winner", At(players.isWinner, i) == 1);
        ShowIn(row, "obj_vip", At(players.vip, i) == 1);
    }
}

void EndPanel::Update() {
    const auto* results = resultsPanel.Get();
    // Having no results panel counts as uncovered. Comparing with the stored flag spares the
    // buttons a SetActive call on each update.
    const bool uncovered = !results || !results->activeInHierarchy();
    if (uncovered != m_profileButtonsShown)
        ShowProfileButtons(uncovered);
}

void EndPanel::ShowProfileButtons(bool shown) {
    m_profileButtonsShown = shown;
    for (const auto& button : m_profileButtons)
        if (auto* b = button.Get())
            b->SetActive(shown);
}

void EndPanel::ShowBonus(const EndFigures& figures) {
    WritePlain(txt_eTrophy, figures.eTrophy);
    WritePlain(txt_eCoin, figures.eCoin);
    Burst(ptc_wonCoins, kCoinBurst);
    if (figures.trophyParticles)
        Burst(ptc_wonTrohpies, kTrophyBurst);
}

void EndPanel::Exit() {
    SaveMusicSwitch(kMusicSetting);
    const auto* screen = CUIHandler::UIHandler;
    // Without a match screen the player counts as dead, and the box opens without the warning
    // line.
    const bool alive = screen && screen->amIAlive;
    WritePlain(txt_msgBoxTitle, std::string(kExitTitle));
    WritePlain(txt_msgBoxSecondTitle, alive ? std::string(kExitWarning) : std::string());
    if (auto* second = txt_msgBoxSecondTitle.Get())
        second->gameObject().SetActive(alive);
    MsgOption = -1;
    SetShown(an_msgBox, true);
}

// 0 closes the box, 1 closes it and leaves for the menu, and other numbers change nothing on
// screen. MsgOption holds the answer during this call, then returns to -1, the value Exit also
// sets.
void EndPanel::MsgBoxOption(int32_t option) {
    MsgOption = option;
    if (option == 0) {
        SetShown(an_msgBox, false);
    } else if (option == 1) {
        // Adverts never show here, so the way out is at once.
        SetShown(an_msgBox, false);
        LeaveToMenu();
    }
    MsgOption = -1;
}

void EndPanel::Reconnect() {
    // Without a link the lost-connection notice stays up, since the method returns before hiding
    // it.
    auto* l = link.Get();
    if (!l)
        return;
    SetShown(obj_LostConnection, false);
    if (auto* screen = CUIHandler::UIHandler)
        screen->obj_Starting = true;
    l->StartConnection(true, 0);
}

void EndPanel::OnApplicationQuit() {
    SaveMusicSwitch(kMusicSetting);
    if (auto* l = link.Get())
        l->disconnect();
}

void EndPanel::GetGameEndMask(std::string json) {
    auto masks = ReadEndMasks(json);
    if (!masks) {
        engine::Log::Warning("Match: end-screen masks not read: " + masks.error());
        m_maskState = MaskState::Failed;
        return;
    }
    // Set before the routine starts: an empty list has nothing to await, so the routine may reach
    // Loaded at once, and writing Loading after that would keep ShowMaskWhenLoaded waiting.
    m_maskState = MaskState::Loading;
    StartRoutine(LoadMasks(std::move(*masks)));
}

// masks is taken by value so that the coroutine owns it across the waits. The pictures load one
// after another, and the list is stored before Loaded is set, so a waiting ShowMaskWhenLoaded
// finds it complete.
engine::Routine EndPanel::LoadMasks(std::vector<GameEndMaskImage> masks) {
    for (auto& mask : masks)
        mask.sprite = co_await startup::ImageUtils::GetSprite(mask.file, startup::ImageFolder::EndMask);
    gameEndMaskImages = std::move(masks);
    m_maskState = MaskState::Loaded;
}

void EndPanel::ShowGameEndMask(int32_t id) {
    StartRoutine(ShowMaskWhenLoaded(id));
}

engine::Routine EndPanel::ShowMaskWhenLoaded(int32_t id) {
    // Failed ends the wait too; the search then runs over the list as an earlier load left it.
    co_await engine::WaitUntil{
        [this] { return m_maskState == MaskState::Loaded || m_maskState == MaskState::Failed; }};
    auto* image = sr_gameEndMask.Get();
    if (!image)
        co_return;
    const GameEndMaskImage* found = nullptr;
    // There is no break, so the last of several masks with the same id is used.
    for (const auto& mask : gameEndMaskImages)
        if (mask.id == id)
            found = &mask;
    // Keeps a share of the sprite, because the image is given a bare pointer and a later LoadMasks
    // replaces the list.
    m_shownMask = found ? found->sprite : nullptr;
    ui::ShowPicture(*image, m_shownMask.get());
    image->gameObject().SetActive(image->sprite != nullptr);
    if (image->sprite && id == kBackMaskId)
        image->gameObject().SetSiblingIndex(0);
}

void EndPanel::LeaveToMenu() {
    if (auto* s = seams.Get())
        s->BackToMenu();
}

} // namespace morvik::game
