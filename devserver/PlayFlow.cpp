/*
 * Tracks play energy per account and answers the energy messages. No timer runs: Current works out
 * an account's refills whenever its energy is looked at, so code that reads or changes an
 * account's energy calls it first, under m_mutex. The mutex is not recursive, so SendEnergy and
 * EnergyOf, which lock it, must be called with it free.
 */
#include "devserver/PlayFlow.h"

#include "net/MessageLine.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

using net::Join;
using std::to_string;

constexpr std::string_view kCoins = "1";
constexpr std::string_view kGems = "3";
constexpr std::string_view kShort = "موجودی شما کافی نیست";
constexpr std::string_view kFull = "انرژی شما پر است";

} // namespace

PlayFlow::PlayFlow(LineSender& sender, AccountStore& accounts, EnergySettings settings)
    : m_sender(sender), m_accounts(accounts), m_settings(std::move(settings)) {}

PlayFlow::Energy& PlayFlow::Current(int32_t user) {
    const auto now = m_settings.now();
    auto [at, made] = m_energy.try_emplace(user, Energy{m_settings.capacity, now});
    Energy& energy = at->second;
    if (energy.value >= m_settings.capacity) {
        // While the energy is full the clock is held at now, so the first refill period starts
        // when energy is spent and not earlier.
        energy.since = now;
        return energy;
    }
    // With the default capacity 5 and refill 600 s, a value of 2 and 1300 s elapsed give 2
    // periods: the value becomes 4 and since moves on by 1200 s. The other 100 s stay counted, so
    // SecondsToNext then reports 500.
    const auto periods = (now - energy.since) / m_settings.refill;
    if (periods > 0) {
        energy.value = static_cast<int32_t>(std::min<int64_t>(m_settings.capacity, energy.value + periods));
        energy.since += periods * m_settings.refill;
    }
    return energy;
}

int32_t PlayFlow::SecondsToNext(const Energy& energy) const {
    if (energy.value >= m_settings.capacity)
        return -1;
    const auto left = m_settings.refill - (m_settings.now() - energy.since);
    // Rounded up, so a fraction of a second left shows as 1 and not 0.
    return static_cast<int32_t>(std::max<int64_t>(0, std::chrono::ceil<std::chrono::seconds>(left).count()));
}

int32_t PlayFlow::EnergyOf(int32_t user) {
    std::lock_guard lock(m_mutex);
    return Current(user).value;
}

void PlayFlow::SendEnergy(ConnectionId to, int32_t user) {
    std::string line;
    {
        std::lock_guard lock(m_mutex);
        const Energy& energy = Current(user);
        line = Join("EnergyShits", {to_string(energy.value), to_string(m_settings.capacity),
                                    to_string(SecondsToNext(energy))});
    }
    m_sender.Send(to, line);
}

void PlayFlow::CanIPlay(ConnectionId from, int32_t user) {
    const bool can = EnergyOf(user) > 0;
    m_sender.Send(from, can ? std::string("YouCanPlay") : Join("YouCantPlay", {"0", ""}));
    m_sender.Send(from, "HideWaiting");
}

bool PlayFlow::UseGem(ConnectionId from, int32_t user, std::string_view method) {
    const bool coins = method == kCoins;
    if (!coins && method != kGems) {
        m_sender.Send(from, "HideWaiting");
        return false;
    }
    std::string_view refused;
    {
        // Held from the check to the payment, so two requests at once can't both find the energy
        // low and pay twice. The energy is filled only after Credit has accepted the charge.
        std::lock_guard lock(m_mutex);
        Energy& energy = Current(user);
        const auto account = m_accounts.Find(user);
        const int64_t price = coins ? m_settings.coinPrice : m_settings.gemPrice;
        if (energy.value >= m_settings.capacity)
            refused = kFull;
        else if (!account || (coins ? account->coins : account->gems) < price)
            refused = kShort;
        else if (!m_accounts.Credit(user, coins ? -price : 0, coins ? 0 : -price))
            refused = kShort;
        else
            energy = Energy{m_settings.capacity, m_settings.now()};
    }
    if (!refused.empty()) {
        m_sender.Send(from, Join("ServerNotify", {std::string(refused)}));
        m_sender.Send(from, "HideWaiting");
        return false;
    }
    SendEnergy(from, user);
    return true;
}

void PlayFlow::SpendForMatch(int32_t user) {
    std::lock_guard lock(m_mutex);
    Energy& energy = Current(user);
    energy.value = std::max(0, energy.value - 1);
}

} // namespace morvik::devserver
