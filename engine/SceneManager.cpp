/*
 * Passes scene requests on to the current Engine, which holds the registered scenes, the pending
 * index and the load states. An AsyncOperation carries just an id and looks its state up on each
 * call.
 */
#include "engine/SceneManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThreadCheck.h"

namespace morvik::engine {

// The engine's existence is checked before Current is called; null means there is no load to read,
// and each caller supplies its own default.
AsyncLoadState* AsyncOperation::Resolve() const {
    return m_id != 0 && Engine::Exists() ? Engine::Current().FindAsyncLoad(m_id) : nullptr;
}

float AsyncOperation::progress() const {
    auto* load = Resolve();
    return load ? load->progress : 0.0f;
}

bool AsyncOperation::isDone() const {
    auto* load = Resolve();
    return load && load->done;
}

bool AsyncOperation::allowSceneActivation() const {
    auto* load = Resolve();
    return !load || load->allowActivation;
}

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    AssertMainThread("AsyncOperation::SetAllowSceneActivation");
    if (auto* load = Resolve())
        load->allowActivation = allow;
}

void SceneManager::Register(int index, std::string name, Builder builder) {
    AssertMainThread("SceneManager::Register");
    // Registering an index again replaces its name and builder.
    Engine::Current().m_scenes[index] = Engine::SceneEntry{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int index) {
    AssertMainThread("SceneManager::LoadScene");
    // Just records the request: LoadScene(1) followed by LoadScene(2) before it is taken up leaves
    // 2 pending.
    Engine::Current().m_pendingScene = index;
}

AsyncOperation SceneManager::LoadSceneAsync(int index) {
    AssertMainThread("SceneManager::LoadSceneAsync");
    return AsyncOperation(Engine::Current().StartAsyncLoad(index));
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().activeScene();
}
Scene& SceneManager::SurvivingScene() {
    return Engine::Current().survivingScene();
}

} // namespace morvik::engine
