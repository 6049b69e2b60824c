#pragma once
// The local menu server's own game modes, as the "GameModes" line carries them: a JSON array, sent after
// each login. Each mode's banner and logo are the generated pictures Art/Modes/<key>_banner.png and
// _logo.png below artBase (the content server's address of resources/Art/); without one, the cards
// show their texts only.

#include <string>
#include <string_view>

namespace morvik::devserver {

std::string GameModesLine(std::string_view artBase);

} // namespace morvik::devserver
