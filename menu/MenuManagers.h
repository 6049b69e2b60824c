#pragma once
// The managers the menu server's messages are dispatched to, and the dispatch table, on one object.

namespace morvik::engine {
class GameObject;
}

namespace morvik::menu {

class MenuDispatch;

MenuDispatch& AddMenuManagers(engine::GameObject& shell);

} // namespace morvik::menu
