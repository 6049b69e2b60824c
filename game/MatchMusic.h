#pragma once
// The match's music and effect clips, by the index the phases and cues play them at. Made here as soft
// tones of a fixed length each (there is no recorded music), so the night clip's length is known.

#include "engine/AudioClip.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace morvik::game {

enum class MatchClip : size_t {
    Lobby,
    Day,
    Night,
    Judgement,
    End,
    Defence,
    Acquittal,
    Voting,
    Jester,
    Heal,
    Kill,
    Jail,
    Ghost,
    Count
};

inline constexpr size_t kMatchClipCount = static_cast<size_t>(MatchClip::Count);

struct MatchClipRow {
    std::string_view name;
    float seconds;
    float pitchHz; // the tone's root
};

// One row per clip, in MatchClip order.
const std::array<MatchClipRow, kMatchClipCount>& MatchClipRows();

std::vector<std::unique_ptr<engine::AudioClip>> MakeMatchMusic();

} // namespace morvik::game
