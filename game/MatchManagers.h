#pragma once
// The match managers the game server's messages are dispatched to, on one object. The role catalogue
// comes from the loading scene and the dispatch sits next to the link, so neither is added here.

namespace morvik::engine {
class GameObject;
}

namespace morvik::game {

void AddMatchManagers(engine::GameObject& managers);

} // namespace morvik::game
