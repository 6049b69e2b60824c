/*
 * Drives scene loading frame by frame and checks when a new scene replaces the old one and what
 * the handle of an asynchronous load reports. Scenes are registered by index with a builder
 * function, and Step moves a pending load forward until it runs that builder. A handle goes on
 * describing its own load after later ones start, and falls back to its initial readings once the
 * engine is gone.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

// Writes its object's name to a list owned by the test when it is destroyed, which shows what a
// scene change removed. The list is held by reference and must outlive the component.
struct Marker : Component {
    explicit Marker(std::vector<std::string>& destroyed) : destroyed(destroyed) {}
    std::vector<std::string>& destroyed;
    void OnDestroy() override { destroyed.push_back(gameObject().name()); }
};

TEST(SceneManager, AsyncLoadGrowsToOneAndKeepsSurvivors) {
    std::vector<std::string> destroyed; // outlives the harness, whose teardown still reports
    test::Harness h;
    h.LoadScene(0, [&](Scene& s) {
        s.CreateObject("old").AddComponent<Marker>(destroyed);
        auto& keep = s.CreateObject("keep");
        keep.AddComponent<Marker>(destroyed);
        GameObject::DontDestroyOnLoad(&keep);
    });
    bool built = false;
    SceneManager::Register(1, "menu", [&](Scene& s) {
        built = true;
        s.CreateObject("new");
    });
    auto op = SceneManager::LoadSceneAsync(1);
    std::vector<float> progress{op.progress()};
    while (!op.isDone()) {
        // Checked before each Step, so the builder can have run only inside the Step that finished
        // the load.
        ASSERT_FALSE(built) << "activation only at the end of a frame";
        h.Step();
        progress.push_back(op.progress());
        // Ends the test if the load never completes, instead of looping forever.
        ASSERT_LT(progress.size(), 100u);
    }
    EXPECT_TRUE(built);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_EQ(progress.back(), 1.0f);
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);
    // Read while the harness is alive; its teardown adds the kept object later.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"old"}));
    EXPECT_NE(h.Find("keep"), nullptr);
    EXPECT_NE(h.Find("new"), nullptr);
    EXPECT_EQ(h.Find("old"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST(SceneManager, ActivationWaitsWhileNotAllowed) {
    test::Harness h;
    h.LoadScene(0, [](Scene&) {});
    SceneManager::Register(1, "menu", [](Scene& s) { s.CreateObject("new"); });
    auto op = SceneManager::LoadSceneAsync(1);
    op.SetAllowSceneActivation(false);
    h.Step(10);
    // A load that may not activate stops at 0.9 however many frames pass, and the last part is the
    // activation itself.
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_EQ(h.Find("new"), nullptr);
    op.SetAllowSceneActivation(true);
    // One frame is enough once activation is allowed, as the rest of the load is done.
    h.Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_NE(h.Find("new"), nullptr);
}

TEST(SceneManager, AsyncHandlesStayValidAcrossLaterLoads) {
    test::Harness h;
    h.LoadScene(0, [](Scene&) {});
    AsyncOperation second;
    // The menu's builder starts the next load while the first is being activated.
    SceneManager::Register(1, "menu", [&](Scene& s) {
        s.CreateObject("menu");
        // Assigned from inside the builder, so the handle stays empty until the first load
        // activates. Scene 2 is registered below, before any frame can run this.
        second = SceneManager::LoadSceneAsync(2);
    });
    SceneManager::Register(2, "match", [](Scene& s) { s.CreateObject("match"); });
    auto first = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(h.RunUntil([&] { return first.isDone(); }, std::chrono::seconds(5), 100));
    EXPECT_EQ(first.progress(), 1.0f);
    // The nested load is only queued here; it must not complete within the activation that started
    // it.
    EXPECT_FALSE(second.isDone());
    ASSERT_TRUE(h.RunUntil([&] { return second.isDone(); }, std::chrono::seconds(5), 100));
    EXPECT_NE(h.Find("match"), nullptr);
    EXPECT_TRUE(first.isDone()) << "an earlier handle still reads its own load";
    EXPECT_EQ(first.progress(), 1.0f);

    // A load replaced before it finished stays where it stopped; only the newest advances.
    auto replaced = SceneManager::LoadSceneAsync(1);
    // One frame lets the load begin without finishing, so there is a partial progress value to
    // compare with later.
    h.Step();
    float stoppedAt = replaced.progress();
    auto newest = SceneManager::LoadSceneAsync(2);
    ASSERT_TRUE(h.RunUntil([&] { return newest.isDone(); }, std::chrono::seconds(5), 100));
    EXPECT_FALSE(replaced.isDone());
    EXPECT_EQ(replaced.progress(), stoppedAt);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 2);
}

TEST(SceneManager, AsyncHandleOutlivingItsEngineReadsAsNotStarted) {
    // Declared outside the block, so the handle outlives the harness and its engine.
    AsyncOperation op;
    {
        test::Harness h;
        h.LoadScene(0, [](Scene&) {});
        SceneManager::Register(1, "menu", [](Scene&) {});
        op = SceneManager::LoadSceneAsync(1);
        ASSERT_TRUE(h.RunUntil([&] { return op.isDone(); }, std::chrono::seconds(5), 100));
    }
    // The load had finished inside the block, yet the handle no longer says so: it reads as not
    // done, with progress 0, instead of reaching into the destroyed engine.
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(op.progress(), 0.0f);
    op.SetAllowSceneActivation(false); // nothing to reach, nothing happens
}

} // namespace
