/*
 * The command list is expanded twice, once into enumerators and once into their names, so a
 * command's value is also its index in the name array.
 */
#pragma once
// MenuReceived: the commands the menu server sends and the client accepts, made from MenuReceivedList.h.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::menu {

enum class MenuReceived {
#define MORVIK_MENU_RECEIVED(owner, name) name,
#include "menu/MenuReceivedList.h"
#undef MORVIK_MENU_RECEIVED
    // Kept last, so its value equals the number of commands; it is not a command itself.
    Count
};

inline constexpr size_t kMenuReceivedCount = static_cast<size_t>(MenuReceived::Count);

inline constexpr std::array<std::string_view, kMenuReceivedCount> kMenuReceivedNames = {
#define MORVIK_MENU_RECEIVED(owner, name) #name,
#include "menu/MenuReceivedList.h"
#undef MORVIK_MENU_RECEIVED
};
// An array initializer with too few names still compiles and leaves empty views at the end; this
// catches it.
static_assert(std::none_of(kMenuReceivedNames.begin(), kMenuReceivedNames.end(),
                           [](std::string_view n) { return n.empty(); }),
              "one name per command");

// Count must not be passed: it is one past the last name.
constexpr std::string_view NameOf(MenuReceived command) {
    return kMenuReceivedNames[static_cast<size_t>(command)];
}

} // namespace morvik::menu
