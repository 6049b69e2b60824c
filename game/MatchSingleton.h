#pragma once
// The singleton rule of the match's managers (engine/Singleton.h), and the manager a handler needs.

#include "engine/Singleton.h"

#include <string_view>

namespace morvik::game {

template <typename T>
bool ClaimMatchSingleton(T* self, T*& field, std::string_view name) {
    return engine::ClaimSingleton(self, field, name);
}

template <typename T>
void ReleaseMatchSingleton(T* self, T*& field) {
    engine::ReleaseSingleton(self, field);
}

template <typename T>
T& RequireManager(T* field, std::string_view name) {
    return engine::RequireLive(field, "Game", name);
}

} // namespace morvik::game
