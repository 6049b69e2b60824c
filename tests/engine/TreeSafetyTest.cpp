/*
 * Pins down what happens when the object tree is changed while it is being walked or torn down.
 * Components append their lifecycle calls to a shared log, and the tests compare that log and the
 * final tree with the expected order. Destruction is collected until the end of the frame, while a
 * parent change made inside a callback is held until the running walk ends, so callbacks never see
 * the tree shift under them.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

namespace {

// Logs each lifecycle call under its own name. The log is held by reference and must outlive the
// component; onDisable is an optional hook that lets a test change the tree from inside the
// deactivation walk.
struct Recorder : Component {
    Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    std::vector<std::string>& log;
    std::string name;
    std::function<void()> onDisable;
    void OnEnable() override { log.push_back(name + ".OnEnable"); }
    void OnDisable() override {
        log.push_back(name + ".OnDisable");
        if (onDisable)
            onDisable();
    }
    void OnDestroy() override { log.push_back(name + ".OnDestroy"); }
};

// Builds the expected log for components torn down one after another: each gets OnDisable directly
// followed by OnDestroy before the next one starts, so {"D1", "D"} becomes D1.OnDisable,
// D1.OnDestroy, D.OnDisable, D.OnDestroy.
std::vector<std::string> TeardownOf(const std::vector<std::string>& names) {
    std::vector<std::string> log;
    for (const auto& n : names) {
        log.push_back(n + ".OnDisable");
        log.push_back(n + ".OnDestroy");
    }
    return log;
}

// Ten objects:  A (A1, A2 (A2a)), B (B1), C, D (D1), E; B also holds a second component, "B.extra".
TEST(TreeSafety, DestroysInOneFrameRunChildrenFirstThenInTheOrderAsked) {
    // Padding objects shift every id, so an order taken from ids or a hash table would show.
    for (int padding : {0, 5, 17}) {
        // Declared before the harness, so it is destroyed after it and the recorders' references
        // stay valid for as long as the scene exists.
        std::vector<std::string> log;
        test::Harness h;
        h.LoadScene(0, [&](Scene& s) {
            for (int i = 0; i < padding; ++i)
                s.CreateObject("pad");
        });
        auto& s = h.scene();
        auto add = [&](GameObject& o) -> GameObject& {
            o.AddComponent<Recorder>(log, o.name());
            return o;
        };
        auto& a = add(s.CreateObject("A"));
        auto& a1 = add(a.AddChild("A1"));
        auto& a2 = add(a.AddChild("A2"));
        auto& a2a = add(a2.AddChild("A2a"));
        auto& b = add(s.CreateObject("B"));
        auto& bExtra = b.AddComponent<Recorder>(log, "B.extra");
        auto& b1 = add(b.AddChild("B1"));
        auto& c = add(s.CreateObject("C"));
        auto& d = add(s.CreateObject("D"));
        add(d.AddChild("D1"));
        auto& e = add(s.CreateObject("E"));
        h.Step();
        // Drops the OnEnable entries of the setup, so that only teardown calls are compared.
        log.clear();

        // The requests mix a single component, a leaf, whole subtrees and an object whose parent
        // is already queued. Expanding each in turn gives B.extra; A2a; D1, D; A1, A2, A; C; B1;
        // E; B. A2a does not come up again under A, nor B1 and B.extra under B, because each is
        // torn down only once.
        GameObject::Destroy(&bExtra);
        GameObject::Destroy(&a2a);
        GameObject::Destroy(&d);
        GameObject::Destroy(&a);
        GameObject::Destroy(&c);
        GameObject::Destroy(&b1);
        GameObject::Destroy(&e);
        GameObject::Destroy(&a1); // already going with A
        GameObject::Destroy(&b);
        EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
        h.Step();

        EXPECT_EQ(log, TeardownOf({"B.extra", "A2a", "D1", "D", "A1", "A2", "A", "C", "B1", "E", "B"}))
            << "with " << padding << " objects before";
        for (const char* gone : {"A", "B", "C", "D", "E"})
            EXPECT_EQ(h.Find(gone), nullptr) << gone;
    }
}

// Scene with two roots: P holds the children A, B and C, each with a recorder, and Q starts empty
// as the target for moves. The log comes before the harness because members are destroyed in
// reverse order, and the recorders refer to it.
struct Family {
    std::vector<std::string> log;
    test::Harness h;
    GameObject* parent = nullptr;
    GameObject* other = nullptr;
    Recorder* kids[3] = {};

    Family() {
        h.LoadScene(0, [&](Scene& s) {
            parent = &s.CreateObject("P");
            other = &s.CreateObject("Q");
            const char* names[] = {"A", "B", "C"};
            for (int i = 0; i < 3; ++i)
                kids[i] = &parent->AddChild(names[i]).AddComponent<Recorder>(log, names[i]);
        });
        log.clear();
    }
    std::vector<std::string> ChildNames(const GameObject& o) const {
        std::vector<std::string> names;
        for (const auto& child : o.children())
            names.push_back(child->name());
        return names;
    }
};

TEST(TreeSafety, SetParentDuringAWalkWaitsForTheWalkToEnd) {
    Family f;
    std::string parentInCallback;
    // Runs while P's deactivation is still visiting its children. Moving A out of the list at this
    // point could make the walk skip B, so the parent read back on the next line must still be P.
    f.kids[0]->onDisable = [&] {
        f.kids[0]->gameObject().SetParent(f.other);
        parentInCallback = f.kids[0]->gameObject().parent()->name();
    };
    f.parent->SetActive(false);
    EXPECT_EQ(parentInCallback, "P") << "the move is queued, not done inside the walk";
    EXPECT_EQ(f.log, (std::vector<std::string>{"A.OnDisable", "B.OnDisable", "C.OnDisable", "A.OnEnable"}))
        << "every sibling is visited once; A comes alive again under the active Q";
    EXPECT_EQ(f.ChildNames(*f.parent), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(f.ChildNames(*f.other), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(f.kids[0]->isActiveAndEnabled());
}

TEST(TreeSafety, DeferredMovesApplyInTheOrderAsked) {
    Family f;
    // C is the last child visited, so all four moves are queued from one callback. Q ends up with
    // C before B, which is the order of the requests and not the order of the siblings under P.
    f.kids[2]->onDisable = [&] {
        f.kids[2]->gameObject().SetParent(f.other);
        f.kids[1]->gameObject().SetParent(f.other);
        f.kids[0]->gameObject().SetParent(f.other);
        f.kids[0]->gameObject().SetParent(nullptr); // the later move of the same object wins
    };
    f.parent->SetActive(false);
    EXPECT_EQ(f.ChildNames(*f.other), (std::vector<std::string>{"C", "B"}));
    EXPECT_TRUE(f.ChildNames(*f.parent).empty());
    EXPECT_EQ(f.h.Find("A"), &f.kids[0]->gameObject()) << "A ends as a root of the scene";
}

TEST(TreeSafety, DeferredMoveUnderAnObjectDestroyedMeanwhileIsDropped) {
    Family f;
    // The move is queued first and its target is doomed afterwards, so the check for a destroyed
    // parent has to happen when the move is applied, not when it is requested.
    f.kids[0]->onDisable = [&] {
        f.kids[0]->gameObject().SetParent(f.other);
        GameObject::Destroy(f.other);
    };
    f.parent->SetActive(false);
    EXPECT_EQ(f.kids[0]->gameObject().parent(), f.parent) << "nothing moves under a doomed object";
    f.h.Step();
    EXPECT_EQ(f.h.Find("Q"), nullptr);
    // A survives Q's destruction because it never left P. The path lookup finds it although P is
    // still inactive.
    EXPECT_NE(f.h.Find("P/A"), nullptr);
}

} // namespace
