#pragma once
// The local menu server's own game modes, as the "GameModes" line carries them: a JSON array, sent after
// each login. The pictures name no address, so the cards show their texts only.

#include <string>

namespace morvik::devserver {

std::string GameModesLine();

} // namespace morvik::devserver
