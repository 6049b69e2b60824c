// The rows of the menu link's table for menu shell: one handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::shell {

void OnNotify(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    menu.SetBoard00("اعلان جدید دارید.");
    menu.obj_NewNotif = true;
}

void OnServerNotify(CMenuSvLink&, const MessageLine& line) {
    Menu().SetBoard00(line.Item(1));
}

void OnHideWaiting(CMenuSvLink&, const MessageLine&) {
    Menu().Waiting(false);
}

void OnKuzishers(CMenuSvLink&, const MessageLine& line) {
    if (Registering())
        return;
    int32_t coins = line.Int(1), gems = line.Int(2), trophies = line.Int(3), elo = line.Int(7);
    const auto& adReward = line.Item(4);
    const auto& clanPrice = line.Item(5);
    const auto& gemForEnergy = line.Item(6);
    const auto& phoneReward = line.Item(8);
    auto& menu = Menu();
    menu.coins = coins;
    menu.gems = gems;
    menu.trophies = trophies;
    menu.myelo = elo;
    menu.SetKuzishers();
    menu.txt_adReward = adReward;
    menu.txt_adReward2 = adReward;
    menu.txt_clanPrice = clanPrice;
    menu.SetEnergyCoinPrice(gemForEnergy);
    menu.txt_addPhoneReward = phoneReward;
    menu.txt_addPhoneReward2 = phoneReward + " عدد الماس";
}

void OnShowRateUs(CMenuSvLink&, const MessageLine&) {
    auto& menu = Menu();
    if (!menu.isMenuVirgin)
        menu.obj_RateUs = true;
}

void OnPrivacyPolicy(CMenuSvLink&, const MessageLine& line) {
    Menu().txt_privacyPolicy = line.Item(1);
}

void OnNews(CMenuSvLink&, const MessageLine& line) {
    auto& menu = Menu();
    menu.SetNews(line.Item(1));
    menu.isNewsing = true;
}

void OnYouCanPlay(CMenuSvLink&, const MessageLine&) {
    Menu().Waiting(false);
    Menu().OnButtons("modeselection");
}

void Onfinding(CMenuSvLink&, const MessageLine&) {
    Menu().OnButtons("finding");
}

} // namespace morvik::menu::rows::shell
