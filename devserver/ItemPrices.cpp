/*
 * Keeps the shop in constant tables with static storage, so the spans and pointers handed out stay
 * valid for the whole run.
 */
#include "devserver/ItemPrices.h"

#include <algorithm>

namespace morvik::devserver {

namespace {

// The columns are id, coins, gems and level, so H2 reads 800 coins, 40 gems, level 2.
constexpr std::array kPrices = {
    ItemPrice{"H0", 0, 0, 0},      ItemPrice{"H1", 300, 15, 0},   ItemPrice{"H2", 800, 40, 2},
    ItemPrice{"H3", 1500, 75, 5},  ItemPrice{"L0", 0, 0, 0},      ItemPrice{"L1", 200, 10, 0},
    ItemPrice{"L2", 200, 10, 0},   ItemPrice{"L3", 500, 25, 1},   ItemPrice{"L4", 900, 45, 3},
    ItemPrice{"L5", 2500, 120, 8}, ItemPrice{"S0", 0, 0, 0},      ItemPrice{"S1", 400, 20, 0},
    ItemPrice{"S2", 1200, 60, 2},  ItemPrice{"S3", 3000, 150, 6}, ItemPrice{"D0", 0, 0, 0},
    ItemPrice{"D1", 600, 30, 1},   ItemPrice{"D2", 1800, 90, 4},  ItemPrice{"T0", 0, 0, 0},
    ItemPrice{"T1", 250, 12, 0},   ItemPrice{"T2", 1000, 50, 3},
};

// Each id here needs a row in kPrices too, or Find returns null for a default item.
constexpr std::array<std::string_view, 5> kDefaults = {"H0", "L0", "S0", "D0", "T0"};

} // namespace

std::span<const ItemPrice> ItemPrices::All() {
    return kPrices;
}

const ItemPrice* ItemPrices::Find(std::string_view id) {
    // The match is exact, including the case of the letter.
    const auto* found =
        std::find_if(kPrices.begin(), kPrices.end(), [&](const ItemPrice& price) { return price.id == id; });
    return found == kPrices.end() ? nullptr : found;
}

std::span<const std::string_view> ItemPrices::Defaults() {
    return kDefaults;
}

} // namespace morvik::devserver
