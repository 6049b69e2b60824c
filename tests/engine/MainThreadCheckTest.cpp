/*
 * Pins both sides of the debug thread check: changing an object from a worker aborts with advice,
 * and the same kind of call on the main thread passes.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <thread>

using namespace morvik;
using namespace morvik::engine;

namespace {

#ifndef NDEBUG
TEST(MainThreadCheckDeathTest, AMutatorOffTheMainThreadAbortsNamingTheFix) {
    // This style reruns the test binary for the child, because forking a process that may have
    // threads is unreliable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            test::Harness h;
            auto& object = h.scene().CreateObject("x");
            std::thread([&] { object.SetActive(false); }).join();
        },
        "GameObject::SetActive called off the main thread.*MainThread::Post");
}
#else
TEST(MainThreadCheckDeathTest, AMutatorOffTheMainThreadAbortsNamingTheFix) {
    GTEST_SKIP() << "the check is compiled into debug builds only";
}
#endif

TEST(MainThreadCheck, MutatorsOnTheMainThreadPass) {
    test::Harness h;
    auto& object = h.scene().CreateObject("x");
    object.SetActive(false);
    // Detaching y first keeps it from going down with x.
    object.AddChild("y").SetParent(nullptr);
    GameObject::Destroy(&object);
    h.Step();
    EXPECT_EQ(h.Find("x"), nullptr);
    EXPECT_NE(h.Find("y"), nullptr);
}

} // namespace
