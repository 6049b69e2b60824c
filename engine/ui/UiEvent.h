#pragma once
// UiEvent<Args...>: the listener list behind a widget's onClick, onValueChanged, onEndEdit.
//
// A listener lives as long as the event (its emitter) and, when added with an owner, no longer than
// that component: once the owner is destroyed the listener is skipped and dropped. Listeners may add
// or remove listeners while the event is invoked; those added during an invocation are first called
// by the next one. Main thread only.

#include "engine/Component.h"
#include "engine/Engine.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace morvik::engine::ui {

enum class ListenerFlags : uint8_t { None = 0, OneShot = 1 };

template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId AddListener(Listener listener, ListenerFlags flags = ListenerFlags::None) {
        return Add(0, std::move(listener), flags);
    }
    // Dropped once `owner` is destroyed, so a listener capturing its owner never runs on a dead one.
    ListenerId AddListener(const Component& owner, Listener listener,
                           ListenerFlags flags = ListenerFlags::None) {
        return Add(owner.id(), std::move(listener), flags);
    }
    void RemoveListener(ListenerId id) {
        for (auto& entry : m_entries)
            if (entry.id == id)
                entry.removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : m_entries)
            entry.removed = true;
        Compact();
    }
    size_t listenerCount() const {
        size_t count = 0;
        for (auto& entry : m_entries)
            if (!entry.removed && OwnerAlive(entry))
                ++count;
        return count;
    }

    void Invoke(Args... args) {
        ++m_invoking;
        size_t count = m_entries.size();
        for (size_t i = 0; i < count && i < m_entries.size(); ++i) {
            if (m_entries[i].removed)
                continue;
            if (!OwnerAlive(m_entries[i])) {
                m_entries[i].removed = true;
                continue;
            }
            if (m_entries[i].oneShot)
                m_entries[i].removed = true;
            // A copy: the listener may remove itself, and the vector may grow while it runs.
            Listener call = m_entries[i].listener;
            call(args...);
        }
        --m_invoking;
        Compact();
    }

private:
    struct Entry {
        ListenerId id;
        uint64_t ownerId;
        Listener listener;
        bool oneShot;
        bool removed;
    };

    ListenerId Add(uint64_t ownerId, Listener listener, ListenerFlags flags) {
        ListenerId id = ++m_lastId;
        m_entries.push_back(Entry{id, ownerId, std::move(listener), flags == ListenerFlags::OneShot, false});
        return id;
    }
    static bool OwnerAlive(const Entry& entry) {
        if (entry.ownerId == 0)
            return true;
        if (!Engine::Exists())
            return false;
        Component* owner = Engine::Current().ResolveComponent(entry.ownerId);
        return owner && !owner->destroyed();
    }
    void Compact() {
        if (m_invoking == 0)
            std::erase_if(m_entries, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> m_entries;
    ListenerId m_lastId = 0;
    int m_invoking = 0;
};

} // namespace morvik::engine::ui
