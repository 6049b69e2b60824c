#pragma once
// The local menu server's energy: each account has energy up to a capacity, spends one per match it is
// sent to, gets one back every refill period and is filled up by "UseGem" paid with coins ("1") or gems
// ("3") from the account store. Kept in memory for the server's life. Any thread; one lock.

#include "devserver/AccountStore.h"
#include "devserver/LineHandler.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace morvik::devserver {

struct EnergySettings {
    int32_t capacity = 5;
    std::chrono::seconds refill{600};
    // The coin price is the one the balances message names.
    int64_t coinPrice = 5;
    int64_t gemPrice = 5;
    std::function<std::chrono::steady_clock::time_point()> now = [] {
        return std::chrono::steady_clock::now();
    };
};

class PlayFlow {
public:
    PlayFlow(LineSender& sender, AccountStore& accounts, EnergySettings settings = {});

    // "EnergyShits": energy, capacity, seconds to the next refill (-1 when full).
    void SendEnergy(ConnectionId to, int32_t user);
    // "YouCanPlay" with energy left, else "YouCantPlay" "0"; then the end of the client's waiting.
    void CanIPlay(ConnectionId from, int32_t user);
    // Fills the energy up when the account can pay; true when it did. A refusal is a notice.
    bool UseGem(ConnectionId from, int32_t user, std::string_view method);
    // A match was found for the account.
    void SpendForMatch(int32_t user);
    int32_t EnergyOf(int32_t user);
    int64_t coinPrice() const { return m_settings.coinPrice; }

private:
    struct Energy {
        int32_t value = 0;
        std::chrono::steady_clock::time_point since{};
    };
    // Under m_mutex: the account's energy with the refills due until now.
    Energy& Current(int32_t user);
    int32_t SecondsToNext(const Energy& energy) const;

    LineSender& m_sender;
    AccountStore& m_accounts;
    const EnergySettings m_settings;
    std::mutex m_mutex;
    std::map<int32_t, Energy> m_energy;
};

} // namespace morvik::devserver
