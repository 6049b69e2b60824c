#pragma once
// The singleton rule of the match's managers: a manager stores itself in its class's static field when it
// wakes and clears it when destroyed; a second live instance removes itself.

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvik::game {

template <typename T>
bool ClaimMatchSingleton(T* self, T*& field, std::string_view name) {
    if (field && field != self && !field->destroyed()) {
        engine::Log::Warning(std::string(name) + ": already live; the new one removes itself");
        engine::GameObject::Destroy(self);
        return false;
    }
    field = self;
    return true;
}

template <typename T>
void ReleaseMatchSingleton(T* self, T*& field) {
    if (field == self)
        field = nullptr;
}

// The manager a handler needs; its absence fails the message like any other handler failure.
template <typename T>
T& RequireManager(T* field, std::string_view name) {
    if (!field || field->destroyed())
        throw std::runtime_error("Game: no live " + std::string(name));
    return *field;
}

} // namespace morvik::game
