#pragma once
// Scene loading by index. Loads take effect at the end of the frame: the old scene's objects are
// destroyed, except those moved to the surviving root with DontDestroyOnLoad, then the builder of the
// new scene runs. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

namespace morvik::engine {

class Scene;

// What the engine keeps of one asynchronous load; reached only through AsyncOperation.
struct AsyncLoadState {
    uint64_t id = 0;
    int sceneIndex = -1;
    float progress = 0;
    bool done = false;
    bool allowActivation = true;
};

// A handle to one LoadSceneAsync: an id the engine resolves on each use, so it is safe to keep across
// frames and after later loads. Progress grows from 0 to 1; activation happens at the end of a frame.
// Only the newest load advances: one replaced by a later load before it finished stays where it stopped.
// With no engine, or an empty handle, it reads as progress 0, not done.
class AsyncOperation {
public:
    AsyncOperation() = default;

    float progress() const;
    bool isDone() const;
    // While false the load stops at 0.9 and waits, as engines do.
    bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);

private:
    friend class SceneManager;
    explicit AsyncOperation(uint64_t id) : m_id(id) {}
    AsyncLoadState* Resolve() const;
    uint64_t m_id = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(int index, std::string name, Builder builder);
    static void LoadScene(int index);
    static AsyncOperation LoadSceneAsync(int index);
    static Scene& GetActiveScene();
    // The scene that survives loads.
    static Scene& SurvivingScene();
};

} // namespace morvik::engine
