#pragma once
// The singleton rule of the menu's managers (engine/Singleton.h), and the manager a handler needs.

#include "engine/Singleton.h"

#include <string_view>

namespace morvik::menu {

using engine::ClaimSingleton;
using engine::ReleaseSingleton;

template <typename T>
T& Require(T* field, std::string_view name) {
    return engine::RequireLive(field, "Menu", name);
}

} // namespace morvik::menu
