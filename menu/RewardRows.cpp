// The rows of the menu link's table for rewards and adverts: one handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::reward {

void OnWheelItems(CMenuSvLink&, const MessageLine& line) {
    std::vector<WheelSlot> slots;
    for (const auto& r : line.Records())
        slots.push_back({r.Value(0), r.Int(1)});
    Wheel().SetUpWheel(std::move(slots));
}

void OnWheelNextFree(CMenuSvLink&, const MessageLine& line) {
    Wheel().StartWheelTimer(line.Int(1));
}

void OnWheelType(CMenuSvLink&, const MessageLine& line) {
    bool free = line.Item(1) == "1";
    Wheel().SetWheelMode(free, line.Int(2));
}

void OnWheelWonItem(CMenuSvLink&, const MessageLine& line) {
    if (line.Item(1).empty())
        return;
    Wheel().Rotate({line.Int(1), line.Item(2), line.Item(3), line.Int(4)});
}

void OnLotteryInfo(CMenuSvLink&, const MessageLine& line) {
    int32_t coin = line.Int(1), gem = line.Int(2), tickets = line.Int(3), winners = line.Int(4),
            sec = line.Int(5), week = line.Int(6);
    bool available = line.Item(7) == "1";
    int32_t tillAvailable = line.Int(8);
    auto& lottery = Lottery();
    lottery.coinPrice = coin;
    lottery.gemPrice = gem;
    lottery.ticketCount = tickets;
    lottery.winnerCount = winners;
    lottery.sec = sec;
    lottery.weekIndex = week;
    lottery.secTillAvailable = tillAvailable;
    lottery.isInfoReady = true;
    lottery.OnInfoReady(available);
}

void OnLotteryWinnersInfo(CMenuSvLink&, const MessageLine& line) {
    std::vector<CLotteryWinner> winners;
    for (const auto& r : line.Records())
        winners.push_back({r.Value(0), r.Value(1), r.Value(2), r.Value(3), r.Value(4)});
    auto& lottery = Lottery();
    lottery.winners = std::move(winners);
    lottery.SetupWinnersList();
}

void OnLotteryWonTickets(CMenuSvLink&, const MessageLine& line) {
    Lottery().SetWonTickets(line.Item(1));
}

void OnLotteryShopInfo(CMenuSvLink&, const MessageLine& line) {
    std::vector<std::string> prizes;
    for (size_t i = 1; i < line.size(); ++i)
        if (!line.items()[i].empty())
            prizes.push_back(line.items()[i]);
    auto& lottery = Lottery();
    lottery.shopItems = std::move(prizes);
    lottery.SetupShop();
}

void OnDailyBonusInfo(CMenuSvLink&, const MessageLine& line) {
    if (Registering())
        return;
    DailyReward().SetupRewards(line.Item(1));
}

void OnShowDailyBonusPopUp(CMenuSvLink&, const MessageLine&) {
    DailyReward().Open();
}

void OnDailyBonusClaimed(CMenuSvLink&, const MessageLine&) {
    DailyReward().ClaimAnimation();
}

void OnAdToken(CMenuSvLink&, const MessageLine& line) {
    Ads().ShowVideo(line.Int(1));
}

void OnRewardedAdAvailable(CMenuSvLink&, const MessageLine&) {
    Ads().PrepareVideo();
}

} // namespace morvik::menu::rows::reward
