#pragma once
// The menu scene (index 1): the event system, the menu canvas with the connecting cloud and the
// lost-connection panel, the menu shell and its managers, and the menu link.

namespace morvik::engine {
class Scene;
}

namespace morvik::scenes {

void BuildMenuScene(engine::Scene& scene);

} // namespace morvik::scenes
