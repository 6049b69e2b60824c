#pragma once
// Scene loading by index. Loads take effect at the end of the frame: the old scene's objects are
// destroyed, except those moved to the surviving root with DontDestroyOnLoad, then the builder of the
// new scene runs.

#include <functional>
#include <string>

namespace morvik::engine {

class Scene;

// The progress of LoadSceneAsync: grows from 0 to 1; activation happens at the end of a frame.
class AsyncOperation {
public:
    float progress() const { return m_progress; }
    bool isDone() const { return m_done; }
    // While false the load stops at 0.9 and waits, as engines do.
    bool allowSceneActivation = true;

private:
    friend class Engine;
    friend class SceneManager;
    float m_progress = 0;
    bool m_done = false;
    int m_sceneIndex = -1;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(int index, std::string name, Builder builder);
    static void LoadScene(int index);
    // The operation lives until the next load is asked for.
    static AsyncOperation& LoadSceneAsync(int index);
    static Scene& GetActiveScene();
    // The scene that survives loads.
    static Scene& SurvivingScene();
};

} // namespace morvik::engine
