#pragma once
// The singleton rule of the managers: a manager stores itself in its class's static field when it wakes
// and clears it when destroyed; a second live instance removes itself.

#include "engine/GameObject.h"
#include "engine/Log.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvik::engine {

template <typename T>
bool ClaimSingleton(T* self, T*& field, std::string_view name) {
    if (field && field != self && !field->destroyed()) {
        Log::Warning(std::string(name) + ": already live; the new one removes itself");
        GameObject::Destroy(self);
        return false;
    }
    field = self;
    return true;
}

template <typename T>
void ReleaseSingleton(T* self, T*& field) {
    if (field == self)
        field = nullptr;
}

// The manager a handler needs; its absence fails the message like any other handler failure.
template <typename T>
T& RequireLive(T* field, std::string_view module, std::string_view name) {
    if (!field || field->destroyed())
        throw std::runtime_error(std::string(module) + ": no live " + std::string(name));
    return *field;
}

} // namespace morvik::engine
