#pragma once
// Steps of `--script` files that tests build for the real program: how a fresh program gets to the
// play screen, as the gallery scripts do it.

#include <nlohmann/json.hpp>

#include <initializer_list>

namespace morvik::test {

// The open mode selection's card `card`, then the play screen.
nlohmann::json PickModeCard(int card);
// From the start screen: a guest account, past the character choice, the play button and the mode
// card `card`, up to the play screen.
nlohmann::json GuestToPlayScreen(int card);
// The step arrays one after the other.
nlohmann::json Concat(std::initializer_list<nlohmann::json> parts);

} // namespace morvik::test
