#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace morvik::engine {

void SceneManager::Register(int index, std::string name, Builder builder) {
    Engine::Current().m_scenes[index] = Engine::SceneEntry{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int index) {
    Engine::Current().m_pendingScene = index;
}

AsyncOperation& SceneManager::LoadSceneAsync(int index) {
    auto& engine = Engine::Current();
    engine.m_asyncLoad = std::make_unique<AsyncOperation>();
    engine.m_asyncLoad->m_sceneIndex = index;
    return *engine.m_asyncLoad;
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}
Scene& SceneManager::SurvivingScene() {
    return Engine::Current().survivingScene();
}

} // namespace morvik::engine
