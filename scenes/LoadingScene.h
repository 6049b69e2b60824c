#pragma once
// The loading scene (index 0): the screen of resources/screens/loading/loading.json (progress bar, status
// line, spinner, try-again button, update and download panels) bound into the loading controller, and
// the process-wide components that survive it.

namespace morvik::engine {
class Scene;
}

namespace morvik::scenes {

void BuildLoadingScene(engine::Scene& scene);

} // namespace morvik::scenes
