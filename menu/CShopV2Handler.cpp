/*
 * Stores the shop data it is handed, each call replacing the values held before, and ties the
 * component to the static ShopHandler pointer between Awake and OnDestroy.
 */
#include "menu/CShopV2Handler.h"

#include "menu/MenuSingleton.h"

namespace morvik::menu {

void CShopV2Handler::Awake() {
    ClaimSingleton(this, ShopHandler, "CShopV2Handler");
}

void CShopV2Handler::OnDestroy() {
    ReleaseSingleton(this, ShopHandler);
}

void CShopV2Handler::SetProducts(std::vector<ShopV2Product> products) {
    isListReady = true;
    allProducts = std::move(products);
    SortProducts();
}

void CShopV2Handler::SortProducts() {
    // Line order is the catalogue order until the carousels define their own.
}

void CShopV2Handler::SetScrolls(std::vector<ShopV2Product> scrolls, int32_t blankScrolls) {
    scrollProducts = std::move(scrolls);
    myBlankScrolls = blankScrolls;
}

// Derives the points already earned from the total: 500 with 120 still to go gives 380.
// Subtracting in 64 bits keeps the step itself from overflowing before the cast.
void CShopV2Handler::SetLevel(int32_t level, int32_t xpToNext, int32_t total) {
    lvl = level;
    totalXp = total;
    myXp = static_cast<int32_t>(int64_t{total} - xpToNext);
}

void CShopV2Handler::SetGemPacks(std::vector<int32_t> newAmounts, std::vector<int32_t> newPrices,
                                 std::vector<std::string> newSkus, std::vector<std::string> newOff) {
    amounts = std::move(newAmounts);
    prices = std::move(newPrices);
    currencySKUs = std::move(newSkus);
    gemOff = std::move(newOff);
}

} // namespace morvik::menu
