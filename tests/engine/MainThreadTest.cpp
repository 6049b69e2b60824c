/*
 * Checks that work posted from several threads waits in a queue until a frame runs it on the main
 * thread.
 */
#include "engine/MainThread.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace morvik;
using namespace morvik::engine;

TEST(MainThread, PostedWorkRunsOnTheMainThreadInTheFrame) {
    test::Harness h;
    std::atomic<int> posted{0};
    // A plain int is enough, since the posted callbacks run on one thread.
    int ran = 0;
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                MainThread::Post([&] {
                    ++ran;
                    allOnMain = allOnMain && MainThread::IsMainThread();
                });
                ++posted;
            }
        });
    for (auto& w : workers)
        w.join();
    // Joining first means 4 x 250 = 1000 posts are queued before the single Step.
    EXPECT_EQ(ran, 0) << "nothing runs before the frame drains the queue";
    h.Step();
    EXPECT_EQ(ran, 1000);
    EXPECT_TRUE(allOnMain);
}
