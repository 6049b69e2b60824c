#pragma once

namespace morvik::net {

// The three scenes of the client, by build index.
enum class SceneIndex { Loading = 0, Menu = 1, Match = 2, Count };

} // namespace morvik::net
