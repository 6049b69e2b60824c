#pragma once
// CShopV2Handler: the item shop's state as the menu server sends it: the catalogue with owned and
// equipped states, scrolls, level, gem packs, offers, VIP packs, bundles and boosters. Every list is
// replaced whole by the message that carries it.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace morvik::menu {

struct ShopV2Product {
    std::string _id, _state, _coin, _gem, _level;
    std::string _amount;
};
struct CoinShopEntry {
    std::string _amount, _price, _sku, _off;
};
struct SpecialOffer {
    int32_t id = 0;
    int32_t sec = 0;
};
struct VIPPackage {
    int32_t p = 0;
    std::string price, sku, price2, sec, off;
};
using WeeklyBundle = std::array<int32_t, 5>;

class CShopV2Handler final : public engine::Component {
public:
    static inline CShopV2Handler* ShopHandler = nullptr;

    bool isListReady = false;
    std::vector<ShopV2Product> allProducts;
    std::vector<ShopV2Product> scrollProducts;
    int32_t myBlankScrolls = 0;
    std::string myUsername;
    int32_t lvl = 0, totalXp = 0, myXp = 0;
    std::string medalsJson;
    // The gem packs, read by index: always of one length.
    std::vector<int32_t> amounts;
    std::vector<int32_t> prices;
    std::vector<std::string> currencySKUs;
    std::vector<std::string> gemOff;
    std::vector<CoinShopEntry> coinShop;
    int32_t specialOffersActivated = 0;
    std::vector<SpecialOffer> shownSpecialOffers;
    int32_t specialOffersPopups = 0;
    int32_t gemOffSeconds = 0;
    std::vector<VIPPackage> vipPackages;
    int32_t vipSeconds = 0;
    int32_t vipPopups = 0;
    std::vector<WeeklyBundle> weeklyBundleIds;
    int32_t bundleShopSetups = 0;
    std::string menuBundleId, menuBundleEnd;
    bool isBundleByTomans = false;
    std::string boosterJson;
    int32_t boosterSeconds = 0;
    std::string boosterMultiplier;
    // The carousel of owned items: what it was asked to activate or reload.
    std::string lastActivatedItem, lastReloadedScroll;

    void SetProducts(std::vector<ShopV2Product> products);
    // The catalogue's order for the carousels.
    void SortProducts();
    void SetScrolls(std::vector<ShopV2Product> scrolls, int32_t blankScrolls);
    void ActivateItem(std::string id) { lastActivatedItem = std::move(id); }
    void ScrollShopReload(std::string id) { lastReloadedScroll = std::move(id); }
    void SetLevel(int32_t level, int32_t xpToNext, int32_t total);
    void SetupMedalContainer(std::string json) { medalsJson = std::move(json); }
    // Replaces the four gem-pack lists at once.
    void SetGemPacks(std::vector<int32_t> newAmounts, std::vector<int32_t> newPrices,
                     std::vector<std::string> newSkus, std::vector<std::string> newOff);
    // Each offers message carries the whole coin shop: the list is the last message's.
    void ResetCoinShop() { coinShop.clear(); }
    void SetupCoinShop(CoinShopEntry entry) { coinShop.push_back(std::move(entry)); }
    void ActivateSpecialOffers() { ++specialOffersActivated; }
    void ShowSingleSpecialOffers(SpecialOffer offer) { shownSpecialOffers = {offer}; }
    void ShowDoubleSpecialOffers(std::vector<SpecialOffer> offers) { shownSpecialOffers = std::move(offers); }
    void ShowSpecialOffersPopup() { ++specialOffersPopups; }
    void SetupGemOffsInMenu(int32_t sec) { gemOffSeconds = sec; }
    void ResetVIPPacks() { vipPackages.clear(); }
    void SetVIPPackages(VIPPackage pack) { vipPackages.push_back(std::move(pack)); }
    void ShitImVIP(int32_t sec) { vipSeconds = sec; }
    void ShowVipPopUp() { ++vipPopups; }
    void SetWeeklyBundles(std::vector<WeeklyBundle> bundles) { weeklyBundleIds = std::move(bundles); }
    void SetupBundleShop() { ++bundleShopSetups; }
    void ShowMenuBundle(std::string bdid, std::string sec) {
        menuBundleId = std::move(bdid);
        menuBundleEnd = std::move(sec);
    }
    void SetupBoosterShop(std::string json) { boosterJson = std::move(json); }
    void SetupCurrentBooster(int32_t sec, std::string mult) {
        boosterSeconds = sec;
        boosterMultiplier = std::move(mult);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
