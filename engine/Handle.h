#pragma once
// Handle<T>: a reference to a GameObject or Component that is safe to hold across frames, threads'
// posted callbacks and routines. It stores the object's id and resolves it on each use; once the object
// is destroyed it resolves to null.

#include "engine/Component.h"
#include "engine/Engine.h"

#include <cstdint>
#include <type_traits>

namespace morvik::engine {

template <typename T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T* target) : m_id(target ? target->id() : 0) {}
    explicit Handle(T& target) : m_id(target.id()) {}

    T* Get() const {
        if (m_id == 0 || !Engine::Exists())
            return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return Engine::Current().ResolveObject(m_id);
        else
            return dynamic_cast<T*>(Engine::Current().ResolveComponent(m_id));
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    uint64_t id() const { return m_id; }

private:
    uint64_t m_id = 0;
};

} // namespace morvik::engine
