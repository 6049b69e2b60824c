#pragma once
// The match's world: the camera with its states, drag and trigger areas, the twelve maps by day and
// night with their overlays, gallows, stand and day events, and the village's house slots with their
// name tags. Scene data of the map manager and the spawner, made here and handed to them.

namespace morvik::engine {
class GameObject;
class Scene;
} // namespace morvik::engine

namespace morvik::scenes {

// `managers` holds CMapManager and CSpawn.
void BuildMatchWorld(engine::Scene& scene, engine::GameObject& managers);

} // namespace morvik::scenes
