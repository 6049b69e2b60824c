/*
 * Carries the menu from connecting to play. Boot looks at the saved account and shows the start
 * screen, sends a login or, when already logged in, applies the settings and runs OnHasLogged,
 * which opens the menu's screens. Around that path stand the shared helpers: the waiting display,
 * the notice boards, the yes/no question, the countdown and the header's animated numbers. Timed
 * work runs in routines, and flags or kept handles prevent a second one from overlapping where
 * that matters.
 */
#include "menu/CMenuUIHandle.h"

#include "engine/Application.h"
#include "engine/Credentials.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "menu/MatchHandOff.h"
#include "menu/MenuScreens.h"
#include "menu/MenuSingleton.h"
#include "menu/StartMenuHandler.h"
#include "net/CMenuSvLink.h"
#include "net/IpPort.h"
#include "net/MessageLine.h"
#include "startup/CEventHandler.h"
#include "ui/ShowPicture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <variant>

namespace morvik::menu {

void CMenuUIHandle::Awake() {
    ClaimSingleton(this, MenuUIHandle, "CMenuUIHandle");
}

void CMenuUIHandle::OnDestroy() {
    ReleaseSingleton(this, MenuUIHandle);
}

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

// The saved id as text or, from older settings, as a number; surrounding blanks are ignored. Anything
// that is not a whole number gives none: the login then goes by user name.
std::optional<int32_t> SavedId() {
    if (!engine::Prefs::HasKey("id"))
        return std::nullopt;
    // The smallest int is the default handed to GetInt, so getting it back means that no number
    // was stored and the text is tried next.
    constexpr int kNoInt = std::numeric_limits<int>::min();
    if (const int number = engine::Prefs::GetInt("id", kNoInt); number != kNoInt)
        return number;
    const std::string saved = engine::Prefs::GetString("id");
    std::string_view text = saved;
    constexpr std::string_view kBlank = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return std::nullopt;
    // For " 42" followed by a line break, the first character kept is at 1 and the last at 2,
    // which leaves "42".
    text = text.substr(first, text.find_last_not_of(kBlank) - first + 1);
    int32_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // from_chars stops at the first character it cannot use, so "42x" parses as 42 but ends early
    // and is refused. A number too large for 32 bits sets the error instead.
    if (error != std::errc{} || end != text.data() + text.size()) {
        engine::Log::Warning("CMenuUIHandle: the saved id is not a number; logging in by user name");
        return std::nullopt;
    }
    return id;
}

// The settings written on the first start.
struct FirstRunKey {
    std::string_view key;
    std::variant<int, std::string_view> value;
};
// The type of each value has to match the way it is read: ApplySavedSettings uses GetInt for
// shop_vir and GetString for st_oldkey.
constexpr std::array kFirstRunKeys = {
    FirstRunKey{"shop_vir", 1},    FirstRunKey{"menu_vir", 1},    FirstRunKey{"game_vir", 1},
    FirstRunKey{"jailor_vir", 1},  FirstRunKey{"night_vir", 1},   FirstRunKey{"killer_vir", 1},
    FirstRunKey{"choose_vir", 1},  FirstRunKey{"maf_vir", 1},     FirstRunKey{"shouldWatchAd", 0},
    FirstRunKey{"st_music", "on"}, FirstRunKey{"st_sound", "on"}, FirstRunKey{"st_oldkey", "on"},
    FirstRunKey{"hasRated", 0},
};

void WriteFirstRunKeys() {
    for (const auto& [key, value] : kFirstRunKeys) {
        if (const int* number = std::get_if<int>(&value))
            engine::Prefs::SetInt(key, *number);
        else
            engine::Prefs::SetString(key, std::get<std::string_view>(value));
    }
}

} // namespace

void CMenuUIHandle::Start() {
    // Stays up until HideConnecting, which Boot calls on a first start and OnHasLogged after a
    // login.
    SetShown(obj_connecting, true);
    if (net::IpPort::evntID != 0)
        SetupEvent(net::IpPort::evntID);
    if (auto* events = engine::ui::EventSystem::current())
        events->onBack.AddListener(*this, [this] { OnBack(); });
}

void CMenuUIHandle::OnBack() {
    // Tested before canBack and the phase, so a second press within the window quits whatever the
    // menu shows.
    if (wannaQuit) {
        engine::Application::Quit();
        return;
    }
    // The window opens a frame after the first press; presses before that add nothing.
    if (!canBack || m_quitWindow)
        return;
    // Outside the main phase the button goes up a level and opens no quit window.
    if (menuPhase != "main") {
        BackUp();
        return;
    }
    m_quitWindow = StartRoutine(QuitWindow());
}

engine::Routine CMenuUIHandle::QuitWindow() {
    co_await engine::NextFrame{};
    wannaQuit = true;
    SetBoard00(std::string(kQuitNotice));
    co_await engine::WaitSeconds{kQuitWindowSeconds};
    wannaQuit = false;
    // OnBack takes a set handle as a window pending or open; without this reset it could not open
    // another.
    m_quitWindow = {};
}

void CMenuUIHandle::HideConnecting() {
    SetShown(obj_connecting, false);
}

void CMenuUIHandle::ShowLostConnection() {
    ++lostConnectionShows;
    SetShown(obj_LostConnection, true);
}

namespace {

void Run(const engine::Handle<morvik::ui::UIAnimationManager>& screen,
         void (morvik::ui::UIAnimationManager::*list)()) {
    if (auto* s = screen.Get())
        (s->*list)();
}

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (auto* t = text.Get())
        t->SetText(std::move(value));
}

} // namespace

// There are two kinds of wait. If a loadable button is set, the button itself shows the wait and
// no time limit runs; otherwise the please-wait screen opens, with a time limit unless
// waitingNoTimeOut is set. Turning off ends whichever is running.
void CMenuUIHandle::Waiting(bool on) {
    using morvik::ui::UIAnimationManager;
    if (on && currentLoadableButton.Get()) {
        if (isButtonWaiting)
            return;
        isButtonWaiting = true;
        SetShown(obj_CTT, true);
        currentLoadableButton->Loading(true);
        return;
    }
    if (!on && isButtonWaiting) {
        isButtonWaiting = false;
        SetShown(obj_CTT, false);
        if (auto* button = currentLoadableButton.Get())
            button->Loading(false);
        // The button is forgotten after its wait, so a later wait uses the full screen unless a
        // button is set again.
        currentLoadableButton = {};
    }
    // Repeating the current state does nothing, so a second call cannot start a second time limit.
    if (on == isWaiting)
        return;
    isWaiting = on;
    if (on) {
        Run(an_PleaseWait, &UIAnimationManager::Open);
        if (!waitingNoTimeOut)
            m_waitingTimeOut = StartRoutine(WaitingTimeOut());
        return;
    }
    // The exemption from the time limit holds for one wait and has to be set again for the next.
    waitingNoTimeOut = false;
    Run(an_PleaseWait, &UIAnimationManager::Close);
    StopRoutine(std::exchange(m_waitingTimeOut, {}));
}

engine::Routine CMenuUIHandle::WaitingTimeOut() {
    co_await engine::WaitSeconds{kWaitingTimeOut};
    // Turning off stops this routine, so it outlives its handle only when it ends by itself here.
    m_waitingTimeOut = {};
    Waiting(false);
    SetBoard00(std::string(kWaitingFailed));
}

void CMenuUIHandle::SetBoard00(std::string text) {
    // Copied before the text is moved away on the next line.
    lastBoard = text;
    SetText(txt_board00, std::move(text));
    // A notice that arrives while the board is open replaces the text but does not extend the
    // time: the board closes when the first notice would have.
    if (board00Running)
        return;
    board00Running = true;
    Run(anm_board00, &morvik::ui::UIAnimationManager::Open);
    StartRoutine(CloseBoard00());
}

engine::Routine CMenuUIHandle::CloseBoard00() {
    co_await engine::WaitSeconds{kBoard00Seconds};
    Run(anm_board00, &morvik::ui::UIAnimationManager::Close);
    board00Running = false;
}

engine::Routine CMenuUIHandle::Board01Down(std::string text, std::function<void(int32_t)> onAnswer) {
    using morvik::ui::UIAnimationManager;
    // An answer left from an earlier board would end this one at once.
    Board01Des = -1;
    SetText(txt_board01, std::move(text));
    Run(anm_board01, &UIAnimationManager::Open);
    SetShown(obj_CTT, true);
    // -1 means not answered yet, so it cannot serve as an answer.
    co_await engine::WaitUntil{[this] { return Board01Des != -1; }};
    Run(anm_board01, &UIAnimationManager::Close);
    SetShown(obj_CTT, false);
    // The answer is taken and reset before the callback runs, so the callback finds no old answer
    // in Board01Des.
    const int32_t answer = std::exchange(Board01Des, -1);
    if (onAnswer)
        onAnswer(answer);
}

void CMenuUIHandle::ShowYesNo(std::string text, std::function<void()> onYes) {
    SetText(d_text, std::move(text));
    if (auto* yes = d_yes.Get()) {
        // Without this the button would also run the actions of questions asked earlier.
        yes->onClick.RemoveAllListeners();
        yes->onClick.AddListener(*this, [this, onYes = std::move(onYes)] {
            if (onYes)
                onYes();
            // Yes closes the window by the same path as No, after its action has run.
            D_OnNo();
        });
    }
    Run(anm_YesNo, &morvik::ui::UIAnimationManager::Open);
}

void CMenuUIHandle::D_OnNo() {
    Run(anm_YesNo, &morvik::ui::UIAnimationManager::Close);
}

void CMenuUIHandle::Boot() {
    ++boots;
    const std::string username = engine::Prefs::GetString("username");
    if (username.empty()) {
        // First start: the start screen asks for an account.
        HideConnecting();
        // Runs at each boot without a saved user name, and overwrites settings already there.
        WriteFirstRunKeys();
        isMenuVirgin = true;
        isShopVirgin = true;
        obj_start = true;
        if (auto* s = screens.Get(); s && s->Has("start"))
            s->Open("start");
        if (auto* start = StartMenuHandler::instance)
            start->Navigate("A_1");
        return;
    }
    hasEverLogged = true;
    // A saved account needs no start screen.
    if (auto* s = screens.Get(); s && s->Has("start"))
        s->Close("start");
    net::IpPort::username = username;
    txt_myUsername = username;
    if (net::IpPort::isOutDated)
        obj_UpObj = true;
    // With a login already in place nothing is sent; the menu opens directly.
    if (isLoggedIn) {
        ApplySavedSettings();
        StartRoutine(OnHasLogged());
        return;
    }
    auto* l = link.Get();
    if (!l) {
        engine::Log::Warning("CMenuUIHandle: Boot without a menu link; no login sent");
        return;
    }
    // A missing password becomes an empty one, and the login is still sent.
    const std::string password = engine::Credentials::Store().Get("password").value_or("");
    // The saved id is preferred to the user name, and is published in net::IpPort before the login
    // goes out.
    if (auto id = SavedId()) {
        _isLogginwithid = true;
        myUserID = std::to_string(*id);
        net::IpPort::id = *id;
        l->LoginWithID(*id, password);
    } else {
        l->Login(username, password);
    }
}

void CMenuUIHandle::ApplySavedSettings() {
    isShopVirgin = engine::Prefs::GetInt("shop_vir") != 0;
    if (auto* music = menuMusic.Get(); music && engine::Prefs::GetString("st_music") == "off")
        music->SetMute(true);
    // Written before the read below, so a missing setting counts as on.
    if (!engine::Prefs::HasKey("st_oldkey"))
        engine::Prefs::SetString("st_oldkey", "on");
    net::IpPort::isOldKey = engine::Prefs::GetString("st_oldkey") == "on";
    isChooseVirgin = engine::Prefs::GetInt("choose_vir") != 0;
    // The walkthrough is keyed on the character choice.
    isMenuVirgin = isChooseVirgin;
}

engine::Routine CMenuUIHandle::OnHasLogged() {
    if (auto* music = menuMusic.Get(); music && music->clip())
        music->Play();
    CameraTrigger("unfind");
    HideConnecting();
    if (auto* s = screens.Get()) {
        // A login that follows the start screen leaves it behind.
        if (s->IsOpen("start"))
            s->Close("start");
    }
    OpenScreen("an_scoreboard");
    // Must be set before SetKuzishers, which outside the menu only counts the call.
    isInMenu = true;
    co_await FrameTimes(kCameraFrames);
    SetKuzishers();
    // The character choice comes before the news, and each of the two ends the routine here, so
    // the ordinary buttons open only when neither applies.
    if (isChooseVirgin) {
        OpenScreen("anm_Butts");
        OpenScreen("anm_Choose");
        co_return;
    }
    if (isNewsing) {
        OnButtons("news");
        co_return;
    }
    OpenScreen("anm_Butts");
    co_await engine::WaitSeconds{0.5};
    // The menu's feature hints follow here once the walkthrough has its own screen.
}

// Starting from 3 the label shows 00:00:03, 00:00:02, 00:00:01 and 00:00:00, then the object is
// hidden and onFinish runs. With 0 or less the loop is skipped and onFinish runs without a wait.
engine::Routine CMenuUIHandle::CustomCountDown(int64_t sec, engine::Handle<engine::ui::Text> txt,
                                               engine::Handle<engine::GameObject> obj,
                                               std::function<void()> onFinish) {
    SetShown(obj, true);
    SetText(txt, HMS(sec));
    while (sec > 0) {
        co_await engine::WaitSeconds{1};
        --sec;
        SetText(txt, HMS(sec));
    }
    SetShown(obj, false);
    if (onFinish)
        onFinish();
}

void CMenuUIHandle::OnPlay01Button() {
    // A running match of the player takes the button: it rejoins instead of a new search.
    if (auto* handOff = MatchHandOff::instance; handOff && handOff->OnPlay01Button())
        return;
    auto* l = link.Get();
    // Without a link no question is sent, so no wait is started either.
    if (!l)
        return;
    l->CanIPlay();
    Waiting(true);
}

void CMenuUIHandle::SetNews(std::string snews) {
    news = std::move(snews);
    SetText(txt_news, news);
}

void CMenuUIHandle::SetupEvent(int32_t eventID) {
    using startup::EventAssetKind;
    const auto* events = startup::CEventHandler::Events;
    if (!events)
        return;
    // The mask, the music and the button picture are looked up separately; one that the event
    // lacks leaves the usual one in place.
    const EventAssetKind maskKind = net::IpPort::isDay ? EventAssetKind::EMD : EventAssetKind::EMN;
    if (const auto* mask = events->GetSprite(maskKind, eventID); mask && img_menuMask.Get()) {
        if (auto* background = img_Background.Get())
            background->sprite = nullptr;
        ui::ShowPicture(*img_menuMask.Get(), mask);
        img_menuMask->gameObject().SetActive(true);
    }
    // This only sets the clip; OnHasLogged starts the playing.
    if (auto* music = events->GetMusic(eventID); music && menuMusic.Get())
        menuMusic->SetClip(music);
    if (const auto* buttonMask = events->GetSprite(EventAssetKind::BTE, eventID);
        buttonMask && img_playButton.Get())
        ui::ShowPicture(*img_playButton.Get(), buttonMask);
}

void CMenuUIHandle::SetKuzishers() {
    ++kuzishersSet;
    if (!isInMenu)
        return;
    // A new call stops the running animation and heads for the current totals, starting from the
    // numbers shown at that moment.
    StopRoutine(m_kuzishers);
    m_kuzishers = StartRoutine(KuzishersAnimation(coins, gems, trophies));
}

namespace {

// One frame of the header's move: t of the way to the target, rounded half to even.
void MoveShown(int32_t& shown, int32_t target, double t, const engine::Handle<engine::ui::Text>& label) {
    // Each step starts from the number already shown, not from the first one, so the move speeds
    // up: from 100 to 200, t = 0.1 gives 110 and t = 0.2 then gives 128. The difference is taken
    // in double because it could overflow 32 bits.
    const double moved = shown + (double(target) - shown) * t;
    shown = static_cast<int32_t>(std::nearbyint(moved));
    SetText(label, std::to_string(shown));
}

} // namespace

engine::Routine CMenuUIHandle::KuzishersAnimation(int32_t coin, int32_t gem, int32_t trophy) {
    double elapsed = 0;
    for (;;) {
        // Capped at 1, so that the last step lands exactly on the target however long the frame
        // was.
        const double t = std::clamp(elapsed / kKuzishersSeconds, 0.0, 1.0);
        MoveShown(shownCoins, coin, t, txt_coins);
        MoveShown(shownGems, gem, t, txt_gems);
        MoveShown(shownTrophies, trophy, t, txt_trophies);
        if (t >= 1)
            break;
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    m_kuzishers = {};
}

namespace {

std::string TwoDigits(int64_t value) {
    // 7 becomes "07", while 123 stays as it is. The callers have already raised negative times to
    // 0.
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

} // namespace

std::string CMenuUIHandle::HMS(int64_t secs) {
    secs = std::max<int64_t>(secs, 0);
    // 93784 seconds give 1 day and 02:03:04; below one day the day part is left out.
    const int64_t days = secs / 86400;
    std::string text = days > 0 ? std::to_string(days) + " روز و " : "";
    return text + TwoDigits(secs / 3600 % 24) + ":" + TwoDigits(secs / 60 % 60) + ":" + TwoDigits(secs % 60);
}

std::string CMenuUIHandle::MS(int64_t secs) {
    secs = std::max<int64_t>(secs, 0);
    // Whole hours are dropped: 3725 seconds give 02:05.
    return TwoDigits(secs / 60 % 60) + ":" + TwoDigits(secs % 60);
}

std::string CMenuUIHandle::SecondsToMinSec(int64_t sec) {
    sec = std::max<int64_t>(sec, 0);
    // Exactly 60 is still written in seconds; 61 gives one minute and one second, and 120 gives
    // two minutes with no seconds part.
    if (sec <= 60)
        return std::to_string(sec) + " ثانیه";
    std::string text = std::to_string(sec / 60) + " دقیقه";
    if (sec % 60 != 0)
        text += " و " + std::to_string(sec % 60) + " ثانیه";
    return text;
}

std::string CMenuUIHandle::TT(std::string_view s) {
    return net::TT(s);
}

void CMenuUIHandle::FoundOut(std::string sip, std::string sport, std::string gameID) {
    // The connection data is copied first, because the strings are moved into lastFoundGame at the
    // end and hold nothing reliable afterwards.
    net::IpPort::gameID = gameID;
    net::IpPort::ip = sip;
    net::IpPort::port = sport;
    lastFoundGame = FoundGame{std::move(sip), std::move(sport), std::move(gameID)};
}

void CMenuUIHandle::GameInProgress(std::string ip, std::string port, int32_t sec) {
    net::IpPort::ip = ip;
    net::IpPort::port = port;
    // The moves come last here too, after ip and port have been copied.
    lastGameInProgress = GameInProgressOffer{std::move(ip), std::move(port), sec};
}

} // namespace morvik::menu
