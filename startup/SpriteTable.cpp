/*
 * Maps sparse catalogue numbers to densely stored sprites through a vector of slots. Build refills
 * both vectors from nothing, and At goes from number to slot to sprite. What At returns points
 * into m_sprites, so the next Build invalidates it.
 */
#include "startup/SpriteTable.h"

#include <algorithm>
#include <cassert>

namespace morvik::startup {

void SpriteTable::Build(std::span<const int> numbers, std::span<const engine::Sprite> sprites) {
    assert(numbers.size() == sprites.size());
    m_slots.clear();
    m_sprites.clear();
    const size_t count = std::min(numbers.size(), sprites.size());
    int largest = -1;
    for (size_t k = 0; k < count; ++k)
        largest = std::max(largest, numbers[k]);
    if (largest < 0)
        return;
    // Numbers {5, 2} make six slots: slot 5 holds 0, slot 2 holds 1, the rest stay -1.
    m_slots.assign(static_cast<size_t>(largest) + 1, -1);
    m_sprites.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        if (numbers[k] < 0)
            continue;
        // The index is taken before the push, so it is the new sprite's place. A repeated number
        // redirects the slot, and the earlier sprite stays stored but unreachable.
        m_slots[static_cast<size_t>(numbers[k])] = static_cast<int32_t>(m_sprites.size());
        m_sprites.push_back(sprites[k]);
    }
}

const engine::Sprite* SpriteTable::At(int number) const {
    if (number < 0 || static_cast<size_t>(number) >= m_slots.size())
        return nullptr;
    const int32_t slot = m_slots[static_cast<size_t>(number)];
    return slot < 0 ? nullptr : &m_sprites[static_cast<size_t>(slot)];
}

} // namespace morvik::startup
