#pragma once
// Registers the builders of the client's scenes with the engine's SceneManager.

namespace morvik::scenes {

void RegisterScenes();

} // namespace morvik::scenes
