#pragma once
// LruCache: a map of at most `capacity` entries that forgets the one used longest ago when full. For
// what the renderer makes from a frame's data (text textures, text layouts), which repeats from frame
// to frame but must not grow without bound as texts change. Not thread-safe.

#include <cassert>
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace morvik::desktop {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : m_capacity(capacity) { assert(capacity > 0); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value, now the most recently used; nullptr when absent.
    Value* Find(const Key& key) {
        auto found = m_index.find(key);
        if (found == m_index.end())
            return nullptr;
        m_order.splice(m_order.begin(), m_order, found->second);
        return &found->second->second;
    }

    // Stores (or replaces) the value and returns it; evicts the least recently used past capacity.
    Value& Insert(Key key, Value value) {
        if (auto found = m_index.find(key); found != m_index.end()) {
            m_order.erase(found->second);
            m_index.erase(found);
        }
        m_order.emplace_front(std::move(key), std::move(value));
        m_index.emplace(m_order.front().first, m_order.begin());
        while (m_order.size() > m_capacity) {
            m_index.erase(m_order.back().first);
            m_order.pop_back();
        }
        return m_order.front().second;
    }

    size_t size() const { return m_order.size(); }
    size_t capacity() const { return m_capacity; }
    void Clear() {
        m_index.clear();
        m_order.clear();
    }

private:
    using Entry = std::pair<Key, Value>;

    size_t m_capacity;
    // Most recently used first.
    std::list<Entry> m_order;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> m_index;
};

} // namespace morvik::desktop
