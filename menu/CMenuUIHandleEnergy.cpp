// CMenuUIHandle's energy gate: why a match was refused, the energy figures, the refills and the rewarded
// advert's cool-down. The server owns the counters; the client only shows what it sends.
#include "engine/Log.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuScreens.h"
#include "menu/RewardedAdFront.h"
#include "net/CMenuSvLink.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>

namespace morvik::menu {

namespace {

void Show(const engine::Handle<engine::ui::Text>& label, std::string_view text) {
    if (auto* t = label.Get())
        t->SetText(std::string(text));
}

// The panel each refusal opens, with the label its text goes to (none: the panel has no text).
struct CantPlayPanel {
    std::string_view reason;
    std::string_view screen;
    engine::Handle<engine::ui::Text> CMenuUIHandle::*text;
};
constexpr std::array kCantPlayPanels = {
    CantPlayPanel{"0", "anm_NoEnergy", nullptr},
    CantPlayPanel{"1", "anm_UBanned", &CMenuUIHandle::txt_BannedTime},
    CantPlayPanel{"2", "anm_TextError", &CMenuUIHandle::txt_TextError},
};

} // namespace

void CMenuUIHandle::ICantPlay(std::string type, std::string txt) {
    lastCantPlay = CantPlay{type, txt};
    for (const CantPlayPanel& panel : kCantPlayPanels) {
        if (panel.reason != type)
            continue;
        if (panel.text)
            Show(this->*panel.text, txt);
        OpenScreen(panel.screen);
        return;
    }
}

void CMenuUIHandle::HandlerEnergyBar(std::string energy, int32_t secs, int32_t cont) {
    lastEnergyBar = EnergyBar{energy, secs, cont};
    const std::string capacity = std::to_string(cont);
    Show(txt_containerCapacity, capacity);
    if (energy == "-1") {
        Show(txt_currentEnergy, kUnlimitedEnergy);
        Show(txt_containerCapacity, kUnlimitedEnergy);
        Show(txt_energy, kUnlimitedEnergy);
    } else {
        Show(txt_currentEnergy, energy);
        Show(txt_energy, energy);
    }
    Show(txt_noEnCapa, "x " + capacity);
    if (secs == -1 && !isInClanRoom && isInMenu)
        OpenScreen("an_scoreboard");
}

void CMenuUIHandle::SetEnergyCoinPrice(const std::string& label) {
    txt_gemForEnergy = label;
    Show(txt_energyPrice, label);
    int32_t price = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), price);
    const bool whole = error == std::errc{} && end == label.data() + label.size() && price >= 0;
    energyCoinPrice = whole ? std::optional<int32_t>(price) : std::nullopt;
    if (!energyCoinPrice)
        engine::Log::Warning("CMenuUIHandle: the energy price is not a number; the coin refill waits");
    if (auto* button = butt_gemToPlay.Get())
        button->SetInteractable(energyCoinPrice.has_value());
}

void CMenuUIHandle::GemToPlay() {
    if (!energyCoinPrice)
        return;
    CloseScreen("anm_NoEnergy");
    if (coins < *energyCoinPrice) {
        // Short of coins: the shop is where they are bought.
        OnButtons("shop");
        return;
    }
    Waiting(true);
    if (auto* l = link.Get())
        l->UseGem("1");
}

void CMenuUIHandle::OnGemForEnergy() {
    if (gems < int_GemToPlay) {
        if (auto* l = link.Get())
            l->GetShop();
        ShowYesNo(std::string(kNoGemsQuestion), [this] { OnButtons("shop"); });
        return;
    }
    Waiting(true);
    if (auto* l = link.Get())
        l->UseGem("3");
    CloseScreen("anm_NoEnergy");
}

void CMenuUIHandle::OnVidForEnergy() {
    RewardedAdFront::Show(RewardedAdFront::kEnergy, *this);
    D_OnNo();
    CloseScreen("anm_NoEnergy");
}

void CMenuUIHandle::RewardedAdCoolDown(int64_t end) {
    StopRoutine(std::exchange(m_adCoolDown, {}));
    m_adCoolDown = StartRoutine(AdCoolDown(end));
}

engine::Routine CMenuUIHandle::AdCoolDown(int64_t end) {
    // Read from the clock once, then counted: a clock set back meanwhile does not stretch the wait.
    int64_t t =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    while (t < end) {
        RewardedAdRemainingSec = static_cast<int32_t>(std::min<int64_t>(end - t, INT32_MAX));
        co_await engine::WaitSeconds{1};
        ++t;
    }
    RewardedAdRemainingSec = 0;
    m_adCoolDown = {};
}

} // namespace morvik::menu
