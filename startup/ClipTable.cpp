/*
 * Turns parallel lists of ids and clips into a vector indexed by id, so a lookup is one bounds
 * check and one read.
 */
#include "startup/ClipTable.h"

#include <algorithm>
#include <cassert>

namespace morvik::startup {

void ClipTable::Build(std::span<const int> ids, std::span<const std::unique_ptr<engine::AudioClip>> clips) {
    assert(ids.size() == clips.size());
    m_slots.clear();
    const size_t count = std::min(ids.size(), clips.size());
    int largest = -1;
    for (size_t k = 0; k < count; ++k)
        largest = std::max(largest, ids[k]);
    // Without an id of 0 or more the table stays cleared.
    if (largest < 0)
        return;
    // Ids 2 and 5 make six slots, of which 0, 1, 3 and 4 stay null.
    m_slots.assign(static_cast<size_t>(largest) + 1, nullptr);
    for (size_t k = 0; k < count; ++k)
        if (ids[k] >= 0)
            m_slots[static_cast<size_t>(ids[k])] = clips[k].get();
}

engine::AudioClip* ClipTable::At(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= m_slots.size())
        return nullptr;
    return m_slots[static_cast<size_t>(id)];
}

} // namespace morvik::startup
