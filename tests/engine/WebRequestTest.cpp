/*
 * Runs web requests from scene routines against a local test server and checks how they end: with
 * a body, with an error text, or not at all once the owning object is gone. Each test registers
 * its paths before loading the scene, starts a coroutine on a component, then runs frames until
 * there is something to check.
 */
#include "engine/WebRequest.h"
#include "engine/MainThread.h"
#include "tests/support/Harness.h"
#include "tests/support/TestHttpServer.h"

#include <gtest/gtest.h>

using namespace morvik;
using namespace morvik::engine;

namespace {

struct Fetcher : Component {};

test::HttpRoute Route(std::string body, unsigned status = 200) {
    test::HttpRoute route;
    route.body = std::move(body);
    route.status = status;
    return route;
}

TEST(HttpWebRequest, RoutineResumesOnTheMainThreadWithTheAnswer) {
    test::TestHttpServer server;
    server.AddRoute("/a.txt", Route("hello"));
    server.AddRoute("/missing", Route("no", 404));
    test::Harness h;
    Fetcher* fetcher = nullptr;
    h.LoadScene(0, [&](Scene& s) { fetcher = &s.CreateObject("f").AddComponent<Fetcher>(); });
    std::string body, error;
    bool onMain = false, done = false;
    // The captures live in this closure, not in the coroutine's frame, so the variable has to
    // outlive the running routine.
    auto routine = [&]() -> Routine {
        auto good = WebRequest::Get(server.BaseUrl() + "/a.txt");
        co_await good;
        onMain = MainThread::IsMainThread();
        body = good.text();
        auto bad = WebRequest::Get(server.BaseUrl() + "/missing");
        co_await bad;
        error = bad.error();
        done = true;
    };
    (void)fetcher->StartRoutine(routine());
    ASSERT_TRUE(h.RunUntil([&] { return done; }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(error, "HTTP 404");
}

TEST(HttpWebRequest, DestroyingTheOwnerCancelsTheRequest) {
    test::TestHttpServer server;
    // 4096 bytes in drips of 256 with 20 ms pauses make 16 drips, about 320 ms, which leaves time
    // to destroy the owner mid-transfer and ends well within the 600 ms wait below.
    auto slow = Route(std::string(4096, 'x'));
    slow.mode = test::HttpRouteMode::SlowDrip;
    slow.dripBytes = 256;
    slow.dripPause = std::chrono::milliseconds(20);
    server.AddRoute("/slow", slow);
    test::Harness h;
    Fetcher* fetcher = nullptr;
    h.LoadScene(0, [&](Scene& s) { fetcher = &s.CreateObject("f").AddComponent<Fetcher>(); });
    bool resumed = false;
    auto routine = [&]() -> Routine {
        auto slow = WebRequest::Get(server.BaseUrl() + "/slow");
        co_await slow;
        resumed = true;
    };
    (void)fetcher->StartRoutine(routine());
    // Without this wait the owner could be destroyed before the request reached the server.
    ASSERT_TRUE(server.WaitFor("/slow"));
    GameObject::Destroy(&fetcher->gameObject());
    h.Step();
    // Let the transfer finish and anything it might post arrive.
    h.RunUntil([] { return false; }, std::chrono::milliseconds(600));
    EXPECT_FALSE(resumed);
}

} // namespace
