#pragma once
// The managers the menu server's messages are dispatched to, the dispatch table and the seams the menu
// link calls, on one object.

namespace morvik::engine {
class GameObject;
}

namespace morvik::menu {

class MenuSceneSeams;

MenuSceneSeams& AddMenuManagers(engine::GameObject& shell);

} // namespace morvik::menu
