#pragma once
// SpriteTable: sprites indexed by a catalogue number, with room for every number up to the largest one
// loaded; numbers without a sprite are empty. Built once from the load-order lists, read afterwards.
// Main thread only.

#include "engine/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace morvik::startup {

class SpriteTable {
public:
    // numbers[k] is the number of sprites[k]; of two sprites with one number the later wins. Empty lists
    // leave the table unbuilt. Negative numbers are the caller's fault and are left out.
    void Build(std::span<const int> numbers, std::span<const engine::Sprite> sprites);

    bool built() const { return !m_slots.empty(); }
    // Largest number + 1; 0 while not built.
    size_t size() const { return m_slots.size(); }
    // nullptr when the number lies outside the table or its entry is empty.
    const engine::Sprite* At(int number) const;

private:
    // Indices into m_sprites, -1 for empty, so that a large number costs four bytes a slot.
    std::vector<int32_t> m_slots;
    std::vector<engine::Sprite> m_sprites;
};

} // namespace morvik::startup
