/*
 * Expands a list of method and command pairs into an enum and a table in the same order, so a
 * sender's value is its row number and NameOf reads the command by index. A pair added to the list
 * extends both.
 */
#pragma once
// MenuSent: the commands the menu link sends, one per sender method, made from MenuSentList.h.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::net {

enum class MenuSent {
#define MORVIK_MENU_SENT(method, command) method,
#include "net/MenuSentList.h"
#undef MORVIK_MENU_SENT
    // Must stay last, since it sizes the table.
    Count
};

struct MenuSentRow {
    MenuSent sender;
    std::string_view method;
    std::string_view command;
};

inline constexpr std::array<MenuSentRow, static_cast<size_t>(MenuSent::Count)> kMenuSent = {{
#define MORVIK_MENU_SENT(method, command) {MenuSent::method, #method, #command},
#include "net/MenuSentList.h"
#undef MORVIK_MENU_SENT
}};
static_assert(std::none_of(kMenuSent.begin(), kMenuSent.end(),
                           [](const MenuSentRow& r) { return r.command.empty(); }),
              "one row per sender");

constexpr std::string_view NameOf(MenuSent sender) {
    return kMenuSent[static_cast<size_t>(sender)].command;
}

} // namespace morvik::net
