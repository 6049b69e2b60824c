#pragma once
// The match scene (index 2): the game link and the objects it acts on: the lost-connection panel, the
// start-with-bots button, the cloud, the judgement boards, the user id text and the night-target
// animator. The match screen and its managers join it as they are written.

namespace morvik::engine {
class Scene;
}

namespace morvik::scenes {

void BuildMatchScene(engine::Scene& scene);

} // namespace morvik::scenes
