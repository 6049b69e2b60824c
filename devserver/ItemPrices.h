#pragma once
// The local menu server's own item shop: every cosmetic item it sells, with its prices and level.
// Number 0 of each kind is the kind's default item, given free to every new account and worn.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace morvik::devserver {

struct ItemPrice {
    std::string_view id; // kind letter (H house, L avatar, S character, D death, T tomb) and number
    int32_t coins;
    int32_t gems;
    int32_t level;
};

class ItemPrices {
public:
    static std::span<const ItemPrice> All();
    // Null for an id the shop does not sell.
    static const ItemPrice* Find(std::string_view id);
    // The kinds' default items, one per kind.
    static std::span<const std::string_view> Defaults();
};

} // namespace morvik::devserver
