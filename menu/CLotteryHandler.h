/*
 * Keeps the lottery's state in public fields for other code to fill and read; the methods here
 * store a value or count a call.
 */
#pragma once
// CLotteryHandler: the weekly lottery: prices, tickets, winners and its prize shop.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

struct CLotteryWinner {
    std::string id, username, avatar, cycle, clan;
};

class CLotteryHandler final : public engine::Component {
public:
    static inline CLotteryHandler* lottery = nullptr;

    int32_t coinPrice = 0, gemPrice = 0, ticketCount = 0, winnerCount = 0, sec = 0, weekIndex = 0,
            secTillAvailable = 0;
    bool isInfoReady = false;
    bool isAvailable = false;
    std::vector<CLotteryWinner> winners;
    // Counts the calls of SetupWinnersList, which leaves the winners themselves untouched;
    // shopSetups does the same for SetupShop and shopItems.
    int32_t winnersListSetups = 0;
    std::string wonTickets;
    std::vector<std::string> shopItems;
    int32_t shopSetups = 0;

    void OnInfoReady(bool available) { isAvailable = available; }
    void SetupWinnersList() { ++winnersListSetups; }
    void SetWonTickets(std::string _tickets) { wonTickets = std::move(_tickets); }
    void SetupShop() { ++shopSetups; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
