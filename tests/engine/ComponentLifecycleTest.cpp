/*
 * Logs the callbacks a component receives and compares the log with the expected order, so a
 * missing, repeated or misplaced call fails. Calls made when objects are created or activated show
 * in the log at once, while Start and the updates need a step. The last test does the same for
 * engine systems that change the list of systems while it is being run.
 */
#include "engine/Handle.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

// Keeps a reference to the test's log, so the log must be declared before the harness: teardown
// may still write to it.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    std::vector<std::string>& log;
    std::string name;
    void Awake() override { log.push_back(name + ".Awake"); }
    void OnEnable() override { log.push_back(name + ".OnEnable"); }
    void Start() override { log.push_back(name + ".Start"); }
    void Update() override { log.push_back(name + ".Update"); }
    void LateUpdate() override { log.push_back(name + ".LateUpdate"); }
    void OnDisable() override { log.push_back(name + ".OnDisable"); }
    void OnDestroy() override { log.push_back(name + ".OnDestroy"); }
};

TEST(ComponentLifecycle, StartOnceBeforeFirstUpdateAndDestructionAtEndOfFrame) {
    std::vector<std::string> log;
    test::Harness h;
    Recorder* rec = nullptr;
    h.LoadScene(0, [&](Scene& s) { rec = &s.CreateObject("a").AddComponent<Recorder>(log, "a"); });
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    h.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate",
                                             "a.Update", "a.LateUpdate"}));
    log.clear();
    // Taken while the component is alive. After the next step rec dangles, so the handle is what
    // gets tested.
    Handle<Recorder> handle(rec);
    struct Killer : Component {
        GameObject* target = nullptr;
        std::vector<std::string>* log = nullptr;
        // Runs after a.Update and before the LateUpdate calls, so the missing a.LateUpdate shows
        // that a doomed object is skipped within the same frame.
        void Update() override {
            GameObject::Destroy(target);
            log->push_back("destroy asked");
        }
    };
    auto& killer = h.scene().CreateObject("killer").AddComponent<Killer>();
    killer.target = &rec->gameObject();
    killer.log = &log;
    h.Step(); // the killer starts
    EXPECT_EQ(log, (std::vector<std::string>{"a.Update", "destroy asked", "a.OnDisable", "a.OnDestroy"}))
        << "no callbacks once destruction is asked; torn down at the end of the frame";
    EXPECT_FALSE(handle) << "a handle to a destroyed component resolves to null";
    EXPECT_EQ(h.Find("a"), nullptr);
}

TEST(ComponentLifecycle, InactiveObjectsWaitForAwakeAndActivationOrder) {
    std::vector<std::string> log;
    test::Harness h;
    GameObject* parent = nullptr;
    h.LoadScene(0, [&](Scene& s) {
        parent = &s.CreateObject("p");
        parent->SetActive(false);
        parent->AddChild("c").AddComponent<Recorder>(log, "c");
    });
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "c.OnDisable");
    h.Step();
    EXPECT_EQ(log.size(), 3u) << "no Start or Update while inactive";
    EXPECT_EQ(h.Find("p/c")->name(), "c");
}

} // namespace

namespace {

TEST(EngineSystems, ASystemMayAddAndRemoveSystemsWhileItRuns) {
    test::Harness h;
    auto& engine = h.engine();
    std::vector<std::string> ran;
    // Captured by reference, because the id is known once AddSystem returns, which is before the
    // first step calls the function.
    Engine::SystemId self = 0;
    self = engine.AddSystem(FramePhase::Input, [&] {
        ran.push_back("first");
        // Enough additions to grow the list while this function runs, then remove itself.
        for (int i = 0; i < 64; ++i)
            engine.AddSystem(FramePhase::Animation, [&ran, i] {
                if (i == 0)
                    ran.push_back("added");
            });
        engine.RemoveSystem(self);
        // Uses a capture after the removal, so the running function must stay alive until it
        // returns.
        ran.push_back("still here");
    });
    h.Step(2);
    // The added systems run in both frames, and just number 0 logs, giving two entries rather than
    // 128.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "still here", "added", "added"}));
}

} // namespace
