#pragma once
// ClipTable: audio clips indexed by a catalogue id, with room for every id up to the largest one loaded;
// ids without a clip are empty. Built once from the load-order lists, read afterwards. The clips stay
// owned by the lists the table was built from. Main thread only.

#include "engine/AudioClip.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace morvik::startup {

class ClipTable {
public:
    // ids[k] is the id of clips[k], which may be empty (a file that did not decode); of two clips with one
    // id the later wins, empty or not. Empty lists leave the table unbuilt; negative ids are left out.
    void Build(std::span<const int> ids, std::span<const std::unique_ptr<engine::AudioClip>> clips);

    bool built() const { return !m_slots.empty(); }
    size_t size() const { return m_slots.size(); }
    // nullptr when the id lies outside the table or its entry is empty.
    engine::AudioClip* At(int id) const;

private:
    std::vector<engine::AudioClip*> m_slots;
};

} // namespace morvik::startup
