// The rows of the menu link's table for shop, items and offers: one handler On<command> each.
#include "menu/MenuRowSupport.h"
#include "menu/MenuRows.h"

namespace morvik::menu::rows::shop {

void OnItemList(CMenuSvLink&, const MessageLine& line) {
    std::vector<ShopV2Product> products;
    for (const auto& r : line.Records())
        products.push_back({r.Value(0), r.Value(1), r.Value(2), r.Value(3), r.Value(4), {}});
    Shop().SetProducts(std::move(products));
}

void OnScrollShopInfo(CMenuSvLink&, const MessageLine& line) {
    Record prices(net::Split(line.Item(1), net::SPLL));
    (void)prices.Int(0);
    (void)prices.Int(1);
    int32_t blank = prices.Int(2);
    std::vector<ShopV2Product> scrolls;
    const auto& items = line.items();
    for (size_t i = 2; i < items.size(); ++i) {
        if (items[i].empty() || items[i] == line.command())
            continue;
        Record r(net::Split(items[i], net::SPLL));
        (void)r.Int(0);
        (void)r.Int(1);
        (void)r.Int(2);
        (void)r.Value(3);
        scrolls.push_back({r.Value(0), r.Value(2), prices.Value(1), prices.Value(0), "0", r.Value(1)});
    }
    Shop().SetScrolls(std::move(scrolls), blank);
}

void OnPurchaseDone(CMenuSvLink&, const MessageLine& line) {
    const auto& id = line.Item(1);
    if (id == "X")
        Shop().ScrollShopReload(line.Item(2));
    else
        Shop().ActivateItem(id);
}

void OnLevelXP(CMenuSvLink&, const MessageLine& line) {
    Shop().SetLevel(line.Int(1), line.Int(2), line.Int(3));
}

void OnMyMedals(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupMedalContainer(line.Item(1));
}

void OnGemPrice(CMenuSvLink&, const MessageLine& line) {
    // Four lists read by index: filled apart and swapped in only once every record has parsed.
    std::vector<int32_t> amounts, prices;
    std::vector<std::string> skus, off;
    for (const auto& r : line.Records()) {
        amounts.push_back(r.Int(0));
        prices.push_back(r.Int(1));
        skus.push_back(r.Value(2));
        off.push_back(r.Value(3));
    }
    Shop().SetGemPacks(std::move(amounts), std::move(prices), std::move(skus), std::move(off));
}

void OnSpecialOffers(CMenuSvLink&, const MessageLine& line) {
    std::vector<CoinShopEntry> entries;
    for (const auto& r : line.Records())
        entries.push_back({r.Value(4), r.Value(1), r.Value(3), r.Value(5)});
    auto& shop = Shop();
    shop.ResetCoinShop();
    for (auto& e : entries)
        shop.SetupCoinShop(std::move(e));
}

void OnShowSpecialOffers(CMenuSvLink&, const MessageLine& line) {
    std::vector<SpecialOffer> offers;
    for (const auto& r : line.Records())
        offers.push_back({r.Int(0), r.Int(1)});
    auto& shop = Shop();
    shop.ActivateSpecialOffers();
    if (offers.size() == 1)
        shop.ShowSingleSpecialOffers(offers.front());
    else if (offers.size() >= 2)
        shop.ShowDoubleSpecialOffers(std::move(offers));
}

void OnSpecialOffersPopup(CMenuSvLink&, const MessageLine&) {
    Shop().ShowSpecialOffersPopup();
}

void OnPlayerHasGemOff(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupGemOffsInMenu(line.Int(1));
}

void OnVIPOffers(CMenuSvLink&, const MessageLine& line) {
    std::vector<VIPPackage> packs;
    for (const auto& r : line.Records())
        packs.push_back({r.Int(0), r.Value(1), r.Value(2), r.Value(3), r.Value(4), r.Value(5)});
    auto& shop = Shop();
    shop.ResetVIPPacks();
    for (auto& p : packs)
        shop.SetVIPPackages(std::move(p));
}

void OnYoureVIP(CMenuSvLink&, const MessageLine& line) {
    Shop().ShitImVIP(line.Int(1));
}

void OnShowVIPPopup(CMenuSvLink&, const MessageLine&) {
    Shop().ShowVipPopUp();
}

void OnShownBundles(CMenuSvLink&, const MessageLine& line) {
    std::vector<WeeklyBundle> bundles;
    for (const auto& r : line.Records())
        bundles.push_back({r.Int(0), r.Int(1), r.Int(2), r.Int(3), r.Int(4)});
    auto& shop = Shop();
    shop.SetWeeklyBundles(std::move(bundles));
    shop.SetupBundleShop();
}

void OnShowBundle(CMenuSvLink&, const MessageLine& line) {
    Shop().ShowMenuBundle(line.Item(1), line.Item(2));
}

void OnisBundlesInTomans(CMenuSvLink&, const MessageLine& line) {
    Shop().isBundleByTomans = line.Item(1) == "1";
}

void OnBundlesCurrencySwitchabilty(CMenuSvLink&, const MessageLine& line) {
    bool enable = line.Item(1) == "1";
    Require(BundlesCurrencySwitchability::instance, "BundlesCurrencySwitchability")
        .SwitchSwitchabilty(enable);
}

void OnBoosterData(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupBoosterShop(line.Item(1));
}

void OnCurrentBooster(CMenuSvLink&, const MessageLine& line) {
    Shop().SetupCurrentBooster(line.Int(1), line.Item(2));
}

} // namespace morvik::menu::rows::shop
