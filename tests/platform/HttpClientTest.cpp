/*
 * Runs HttpClient against a local TestHttpServer and checks what reaches the caller, what stays on
 * disk and what the server saw. A client's worker hands its callbacks to a PostQueue, and they run
 * when a test pumps that queue with RunUntil or RunPending. Outcomes can therefore be filled and
 * read without locks, but nothing arrives until the test pumps. Get collects one request's
 * callbacks in an Outcome, and Fetch adds the wait for a single answer. The HTTPS tests build a
 * new client for each fetch, because the CA file is a constructor argument.
 */
#include "platform/HttpClient.h"

#include "devserver/TestCertificate.h"
#include "tests/support/PostQueue.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace morvik::platform {
namespace {

using namespace std::chrono_literals;
using morvik::devserver::TestCertificate;
using morvik::test::HttpRoute;
using morvik::test::HttpRouteMode;
using morvik::test::PostQueue;
using morvik::test::TestHttpServer;
using morvik::test::TestTlsIdentity;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Opened in binary mode so that no line-ending translation alters the bytes compared with the
// served body. A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Operator += adds to the file name without a separator, so "download1" gives "download1.part"
// beside it; operator / would name a child of it instead.
std::filesystem::path PartOf(std::filesystem::path path) {
    return path += ".part";
}

// Bytes of every value, zeros included, so nothing on the way may treat the body as a C string.
std::string BinaryBody(size_t size) {
    std::string body(size, '\0');
    // 7 is odd, so each run of 256 bytes holds every value once, and i / 256 shifts the next run
    // by one: body[0] is 0 while body[256] is (1792 + 1) % 256 = 1. A block that is lost, repeated
    // or swapped with its neighbour therefore changes the comparison.
    for (size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>((i * 7 + i / 256) % 256);
    return body;
}

// Sets up a body that arrives in pieces, so a test can act while a transfer is still running. The
// total time follows from the sizes: 4000 bytes in pieces of 500 with 30 ms pauses take roughly
// 200 ms.
HttpRoute Drip(std::string body, size_t piece, std::chrono::milliseconds pause) {
    HttpRoute route;
    route.body = std::move(body);
    route.mode = HttpRouteMode::SlowDrip;
    route.dripBytes = piece;
    route.dripPause = pause;
    return route;
}

// Leaves the status at the route's default. The body matters only to tests that check how much of
// it arrived, hence the filler text.
HttpRoute WithMode(HttpRouteMode mode, std::string body = "partial body") {
    HttpRoute route;
    route.body = std::move(body);
    route.mode = mode;
    return route;
}

HttpRoute Status(unsigned status, std::string body) {
    HttpRoute route;
    route.body = std::move(body);
    route.status = status;
    return route;
}

// The location goes into the header unchanged, so a test can pass a relative path such as "/text"
// or a full URL with another scheme.
HttpRoute Redirect(std::string location) {
    HttpRoute route = Status(302, "moved");
    route.headers.emplace_back("Location", std::move(location));
    return route;
}

// What one request delivered; every callback also checks it runs on the test thread.
struct Outcome {
    std::vector<HttpProgress> progress;
    std::optional<HttpResponse> response;
    // Counts progress and completion callbacks together, so comparing one number before and after
    // a cancel shows whether anything at all still ran.
    int calls = 0;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Each file request gets a path of its own ("download1", "download2" and so on), so downloads
    // running at the same time never share a target or its part file. Other kinds leave filePath
    // unset.
    HttpRequest Request(const std::string& path, HttpBodyKind kind = HttpBodyKind::Bytes) {
        HttpRequest request;
        request.url = server.BaseUrl() + path;
        request.kind = kind;
        if (kind == HttpBodyKind::File)
            request.filePath = folder.path() / ("download" + std::to_string(++files));
        return request;
    }

    // Both callbacks hold a reference to the outcome, so it must stay alive, and at the same
    // address, for as long as the test pumps the queue.
    HttpClient::RequestId Get(HttpRequest request, Outcome& outcome, std::function<void()> onProgress = {}) {
        return client->Get(
            std::move(request),
            [this, &outcome, onProgress](const HttpProgress& progress) {
                EXPECT_EQ(std::this_thread::get_id(), testThread);
                outcome.progress.push_back(progress);
                ++outcome.calls;
                // Runs after the progress is stored, so the hook may read outcome.progress.back();
                // the cancel test depends on this order.
                if (onProgress)
                    onProgress();
            },
            [this, &outcome](HttpResponse response) {
                EXPECT_EQ(std::this_thread::get_id(), testThread);
                EXPECT_FALSE(outcome.response) << "a second completion";
                outcome.response = std::move(response);
                ++outcome.calls;
            });
    }

    // Pumps the queue on the calling thread; without this the callbacks would never run. False
    // means that the completion did not come.
    bool WaitDone(const Outcome& outcome) {
        return posts.RunUntil([&] { return outcome.response.has_value(); });
    }

    HttpResponse Fetch(HttpRequest request) {
        Outcome outcome;
        Get(std::move(request), outcome);
        EXPECT_TRUE(WaitDone(outcome)) << "no answer in time";
        // A missing answer becomes a response with status 0 and an error text, so the caller's
        // checks fail with a readable message instead of reading an empty optional.
        return outcome.response.value_or(HttpResponse{0, {}, "no answer in time", 0});
    }

    // Taken when the fixture is constructed, on the thread that also runs the test body, and
    // compared inside each callback.
    const std::thread::id testThread = std::this_thread::get_id();
    // Members are destroyed in reverse order: the client goes first, then the queue, then the
    // folder it downloads into and the server it talks to. Keep the client last when adding
    // members.
    TestHttpServer server;
    test::TempDir folder;
    int files = 0;
    PostQueue posts; // outlives the client, whose worker posts into it
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>(posts.Poster());
};

// Fetches the same body as text, bytes and file at the same time, and expects the same byte count
// and the same kind of progress from each.
TEST_F(HttpClientTest, DownloadsEveryKindWithProgressUpToTheFullSize) {
    const std::string body = BinaryBody(4000);
    server.AddRoute("/drip", Drip(body, 500, 30ms));

    const HttpBodyKind kinds[] = {HttpBodyKind::Text, HttpBodyKind::Bytes, HttpBodyKind::File};
    std::vector<HttpRequest> requests;
    Outcome outcomes[std::size(kinds)];
    for (size_t i = 0; i < std::size(kinds); ++i) {
        // The requests are kept because the file path is needed again for the checks; Get receives
        // a copy.
        requests.push_back(Request("/drip", kinds[i]));
        Get(requests.back(), outcomes[i]); // all at once, on the one worker
    }
    ASSERT_TRUE(posts.RunUntil([&] {
        return std::all_of(std::begin(outcomes), std::end(outcomes),
                           [](const Outcome& o) { return o.response; });
    }));

    for (size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE("kind " + std::to_string(i));
        const HttpResponse& response = *outcomes[i].response;
        EXPECT_TRUE(response.ok()) << response.error;
        EXPECT_EQ(response.status, 200);
        // The received count covers the body for a file as well, although response.body stays
        // empty there.
        EXPECT_EQ(response.received, body.size());
        if (kinds[i] == HttpBodyKind::File) {
            EXPECT_TRUE(response.body.empty());
            EXPECT_EQ(ReadFile(requests[i].filePath), body);
            // After success only the final name remains; the part file must be gone.
            EXPECT_FALSE(std::filesystem::exists(PartOf(requests[i].filePath)));
        } else {
            EXPECT_EQ(response.body, body);
        }

        const auto& progress = outcomes[i].progress;
        // The first and last reports are compared below, so there must be at least two. Eight
        // pieces with pauses between them leave time for a report before the end.
        ASSERT_GE(progress.size(), 2u) << "the drip is slower than the progress throttle";
        for (size_t p = 1; p < progress.size(); ++p)
            EXPECT_GE(progress[p].received, progress[p - 1].received);
        EXPECT_EQ(progress.front().total, body.size());
        // The first report must come from the middle of the transfer, while the last one must show
        // the full size and a fraction of exactly 1.
        EXPECT_LT(progress.front().fraction, 1.0f);
        EXPECT_EQ(progress.back().received, body.size());
        EXPECT_EQ(progress.back().total, body.size());
        EXPECT_EQ(progress.back().fraction, 1.0f);
    }
}

// Separates two failures: an error status, whose body is still delivered, and a transfer that
// breaks off after a 200, whose partial body is dropped.
TEST_F(HttpClientTest, ErrorStatusesAndCutShortBodiesAreErrors) {
    server.AddRoute("/broken", Status(500, "server trouble"));
    server.AddRoute("/cut", WithMode(HttpRouteMode::CutShort, BinaryBody(3000)));
    struct Case {
        const char* path;
        HttpBodyKind kind;
        long status;
        const char* error; // exact, or for transport errors a part of curl's text
        const char* body;
    };
    // No route is added for "/missing", so the server answers with its own 404. Its text comes
    // back in response.body even for a file request, because an error page must not end up in the
    // target file. The "/cut" rows keep status 200, so the status alone does not tell success.
    const Case cases[] = {
        {"/missing", HttpBodyKind::Text, 404, "HTTP 404", "not found"},
        {"/broken", HttpBodyKind::Bytes, 500, "HTTP 500", "server trouble"},
        {"/missing", HttpBodyKind::File, 404, "HTTP 404", "not found"},
        {"/cut", HttpBodyKind::Bytes, 200, "bytes remaining to read", ""},
        {"/cut", HttpBodyKind::File, 200, "bytes remaining to read", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpRequest request = Request(c.path, c.kind);
        const HttpResponse response = Fetch(request);
        EXPECT_FALSE(response.ok());
        EXPECT_EQ(response.status, c.status);
        // Status errors have a fixed text and are compared whole. Transport errors contain curl's
        // wording, so only the prefix and a telling part are checked.
        if (c.status >= 400)
            EXPECT_EQ(response.error, c.error);
        else
            EXPECT_THAT(response.error, AllOf(StartsWith("HTTP: "), HasSubstr(c.error)));
        EXPECT_EQ(response.body, c.body);
        if (c.kind == HttpBodyKind::File) {
            EXPECT_FALSE(std::filesystem::exists(request.filePath));
            EXPECT_FALSE(std::filesystem::exists(PartOf(request.filePath)));
        }
    }
}

// Each case must fail with an error that reaches the completion callback, without a single request
// getting to the server.
TEST_F(HttpClientTest, RefusesBeforeSendingWhatItCannotCarry) {
    server.AddRoute("/text", Status(200, "arrived"));
    const std::string hostPort = "127.0.0.1:" + std::to_string(server.Port());
    struct Case {
        std::string url;
        HttpBodyKind kind;
        std::filesystem::path filePath;
    };
    // The cases are two other schemes, a URL without a scheme, an empty URL, a file request
    // without a path and a file request into a folder that does not exist. Those with a host point
    // at the running server and an existing route, so a request sent by mistake would show up in
    // Requested().
    const Case cases[] = {
        {"ftp://" + hostPort + "/text", HttpBodyKind::Bytes, {}},
        {"file:///etc/hostname", HttpBodyKind::Text, {}},
        {hostPort + "/text", HttpBodyKind::Bytes, {}}, // curl alone would guess http here
        {"", HttpBodyKind::Bytes, {}},
        {"http://" + hostPort + "/text", HttpBodyKind::File, {}},
        {"http://" + hostPort + "/text", HttpBodyKind::File, folder.path() / "no-such-folder" / "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " -> " + c.filePath.string());
        HttpRequest request;
        request.url = c.url;
        request.kind = c.kind;
        request.filePath = c.filePath;
        EXPECT_THAT(Fetch(request).error, StartsWith("HTTP: "));
    }
    // This is what proves the refusal came before sending; the error text alone could also come
    // from a failed transfer.
    EXPECT_TRUE(server.Requested().empty());
}

TEST_F(HttpClientTest, FollowsRedirectsWithinHttpOnly) {
    server.AddRoute("/text", Status(200, "arrived"));
    server.AddRoute("/moved", Redirect("/text"));
    server.AddRoute("/to-file", Redirect("file:///etc/hostname"));
    server.AddRoute("/loop", Redirect("/loop"));

    const HttpResponse moved = Fetch(Request("/moved"));
    EXPECT_TRUE(moved.ok()) << moved.error;
    EXPECT_EQ(moved.body, "arrived");
    // Requested() lists everything since the server started, so this exact comparison has to come
    // before the other fetches of this test.
    EXPECT_THAT(server.Requested(), ElementsAre("/moved", "/text"));
    // The redirect leads from http to a local file. Following it would return the file's content,
    // so an error that names the scheme is expected.
    EXPECT_THAT(Fetch(Request("/to-file")).error, AllOf(StartsWith("HTTP: "), HasSubstr("file")));
    EXPECT_THAT(Fetch(Request("/loop")).error, HasSubstr("redirects"));
    // With a wait of 0 ms this only asks whether the path has been requested at least that often:
    // six must be true and seven false, which pins the exact number.
    EXPECT_TRUE(server.WaitFor("/loop", 0ms, 6)); // the first try and five more
    EXPECT_FALSE(server.WaitFor("/loop", 0ms, 7));
}

// Shows that stallTimeout measures silence and not the whole transfer. The slow route sends 600
// bytes in pieces of 100 with 100 ms pauses, so it takes longer than the 300 ms limit, yet no
// single gap comes near it.
TEST_F(HttpClientTest, EndsAStalledServerButNotASlowOne) {
    server.AddRoute("/stall", WithMode(HttpRouteMode::Stall));
    server.AddRoute("/slow", Drip(BinaryBody(600), 100, 100ms));
    HttpRequest stalled = Request("/stall", HttpBodyKind::File);
    HttpRequest slow = Request("/slow");
    stalled.stallTimeout = slow.stallTimeout = 300ms;
    Outcome stalledOutcome, slowOutcome;
    Get(stalled, stalledOutcome);
    Get(slow, slowOutcome);
    // Both requests run side by side, so ending the stalled one must not disturb the slow one.
    ASSERT_TRUE(posts.RunUntil([&] { return stalledOutcome.response && slowOutcome.response; }));

    EXPECT_EQ(stalledOutcome.response->error, "HTTP: no data for 300 ms");
    // The stalled request is a file download so that this can also check that its part file is
    // removed.
    EXPECT_FALSE(std::filesystem::exists(PartOf(stalled.filePath)));
    EXPECT_TRUE(slowOutcome.response->ok()) << slowOutcome.response->error;
    EXPECT_EQ(slowOutcome.response->received, 600u);
}

TEST_F(HttpClientTest, BodiesOverTheCapAreErrors) {
    server.AddRoute("/big", Status(200, BinaryBody(5000)));
    struct Case {
        size_t maxBytes;
        HttpBodyKind kind;
        const char* error;
    };
    // The cap is inclusive: 5000 bytes pass with maxBytes 5000 and fail with 4999. An empty error
    // marks the row that must succeed.
    const Case cases[] = {
        {4999, HttpBodyKind::Bytes, "HTTP: body larger than 4999 bytes"},
        {4999, HttpBodyKind::File, "HTTP: body larger than 4999 bytes"},
        {5000, HttpBodyKind::Bytes, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxBytes);
        HttpRequest request = Request("/big", c.kind);
        request.maxBytes = c.maxBytes;
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.error, c.error);
        // A body over the cap is dropped whole, not cut to the first 4999 bytes.
        EXPECT_EQ(response.body.size(), response.ok() ? 5000u : 0u);
        if (c.kind == HttpBodyKind::File) {
            EXPECT_FALSE(std::filesystem::exists(request.filePath));
            EXPECT_FALSE(std::filesystem::exists(PartOf(request.filePath)));
        }
    }
}

TEST_F(HttpClientTest, UnreachableServerIsAnError) {
    std::string url;
    {
        // The server lives only inside this block, so the URL names a port that was in use a
        // moment ago and has no listener when the request goes out.
        TestHttpServer gone;
        url = gone.BaseUrl() + "/x";
    }
    HttpRequest request;
    request.url = url;
    const HttpResponse response = Fetch(request);
    EXPECT_THAT(response.error, StartsWith("HTTP: "));
    // No HTTP answer arrived, so the status stays 0; this tells a failed connection from an error
    // status.
    EXPECT_EQ(response.status, 0);
}

// Cancels at three moments: before the worker starts, when the completion is already on its way,
// and in the middle of a download. After Cancel returns, no callback of that request may run.
TEST_F(HttpClientTest, CancelledRequestsRunNoMoreCallbacks) {
    const std::string body = BinaryBody(4000);
    server.AddRoute("/drip", Drip(body, 400, 30ms));
    server.AddRoute("/small", Status(200, "small"));

    // Cancelled before the worker has even seen it.
    Outcome early;
    client->Cancel(Get(Request("/drip"), early));

    // Cancelled in its last progress callback, when the worker has posted (or is posting) its completion:
    // only the check inside the posted closure can stop that.
    Outcome finished;
    // Declared before the call because the hook captures it by reference. Callbacks run only while
    // the queue is pumped, so Get has returned and the id is assigned before the hook reads it.
    HttpClient::RequestId finishedId = 0;
    finishedId = Get(Request("/small"), finished, [&] {
        if (finished.progress.back().fraction == 1.0f)
            client->Cancel(finishedId);
    });
    ASSERT_TRUE(posts.RunUntil(
        [&] { return !finished.progress.empty() && finished.progress.back().fraction == 1.0f; }));

    // Cancelled halfway through a file download: no callback, no file, no part file.
    Outcome halfway;
    HttpRequest file = Request("/drip", HttpBodyKind::File);
    const HttpClient::RequestId halfwayId = Get(file, halfway);
    ASSERT_TRUE(posts.RunUntil([&] { return !halfway.progress.empty(); }));
    client->Cancel(halfwayId);
    // Counts are taken after the cancels and before the queue is pumped again, so any later
    // callback shows up as a difference.
    const int halfwayCalls = halfway.calls;
    const int finishedCalls = finished.calls;

    // The worker posts in order, so once this request is answered everything posted for the others has run.
    EXPECT_TRUE(Fetch(Request("/small")).ok());
    EXPECT_EQ(early.calls, 0);
    EXPECT_EQ(finished.calls, finishedCalls);
    // The last progress had already reported the whole body, yet the completion must still be held
    // back.
    EXPECT_FALSE(finished.response);
    EXPECT_EQ(halfway.calls, halfwayCalls);
    EXPECT_FALSE(halfway.response);
    EXPECT_FALSE(std::filesystem::exists(file.filePath));
    EXPECT_FALSE(std::filesystem::exists(PartOf(file.filePath)));
    client->Cancel(finishedId); // twice, and after the fact: nothing happens
    client->Cancel(12345);
}

// Destroys the client while one request stalls, two are transferring and one has just been added.
// None of them may call back afterwards, not even with an error.
TEST_F(HttpClientTest, DestroyingTheClientWithRequestsInFlightIsClean) {
    server.AddRoute("/stall", WithMode(HttpRouteMode::Stall));
    // 20000 bytes in pieces of 200 make 100 pieces at 20 ms, about two seconds, so both downloads
    // are still running when the client goes.
    server.AddRoute("/drip", Drip(BinaryBody(20000), 200, 20ms));
    const HttpRequest file = Request("/drip", HttpBodyKind::File);
    Outcome stalled, bytes, download, queued;
    Get(Request("/stall"), stalled);
    Get(Request("/drip"), bytes);
    Get(file, download);
    // The stalled request never reports progress, so the server's record is the way to know that
    // it is really under way.
    ASSERT_TRUE(server.WaitFor("/stall"));
    ASSERT_TRUE(posts.RunUntil([&] { return !download.progress.empty() && !bytes.progress.empty(); }));
    const int callsBefore = stalled.calls + bytes.calls + download.calls;
    Get(Request("/drip"), queued); // probably still in the hand-over queue

    client.reset();
    // These closures run after the client is gone, so they must neither touch it nor call the
    // test's callbacks.
    posts.RunPending(); // whatever the worker posted before it stopped
    EXPECT_EQ(stalled.calls + bytes.calls + download.calls, callsBefore);
    EXPECT_EQ(queued.calls, 0);
    EXPECT_FALSE(std::filesystem::exists(file.filePath));
    EXPECT_FALSE(std::filesystem::exists(PartOf(file.filePath)));
}

// Checks the test server itself, since the other tests rely on its routes, its 404 answer and its
// request record.
TEST(HttpTestServer, ServesItsFolderWithoutLeavingItAndRecordsRequests) {
    test::TempDir root;
    std::filesystem::create_directories(root.path() / "site" / "sub");
    // Each temporary stream closes at the end of its statement, so the contents are on disk before
    // the server starts.
    std::ofstream(root.path() / "site" / "a.txt") << "alpha";
    std::ofstream(root.path() / "site" / "sub" / "b.json") << "{\"b\":1}";
    // Lies beside the served folder, not in it, so a target that climbs out with ".." would find
    // it.
    std::ofstream(root.path() / "secret.txt") << "secret";
    TestHttpServer server;
    server.ServeFolder(root.path() / "site");
    server.AddRoute("/a.txt", Status(200, "the route wins"));
    PostQueue posts;
    HttpClient client(posts.Poster());

    struct Case {
        const char* target;
        const char* body;
    };
    // A query is ignored when matching, and a route beats a file of the same name. Percent escapes
    // are decoded first, so "%62.json" finds b.json and "%2e%2e" counts as "..", which must not
    // lead out of the folder. A folder itself is "not found" too.
    const Case cases[] = {
        {"/a.txt?v=2", "the route wins"},
        {"/sub/b.json", "{\"b\":1}"},
        {"/sub/%62.json", "{\"b\":1}"},
        {"/%2e%2e/secret.txt", "not found"},
        {"/sub/%2E%2E/%2e%2e/secret.txt", "not found"},
        {"/sub/", "not found"},
        {"/nothing", "not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        std::optional<HttpResponse> response;
        HttpRequest request;
        request.url = server.BaseUrl() + c.target;
        // No progress callback is passed here; the client has to accept an empty one.
        client.Get(request, {}, [&](HttpResponse r) { response = std::move(r); });
        ASSERT_TRUE(posts.RunUntil([&] { return response.has_value(); }));
        EXPECT_EQ(response->body, c.body);
    }
    // Targets are recorded as they were sent, with query and escapes intact, and those answered
    // with "not found" are recorded too.
    EXPECT_THAT(server.Requested(),
                ElementsAre("/a.txt?v=2", "/sub/b.json", "/sub/%62.json", "/%2e%2e/secret.txt",
                            "/sub/%2E%2E/%2e%2e/secret.txt", "/sub/", "/nothing"));
    EXPECT_TRUE(server.WaitFor("/nothing", 0ms));
    EXPECT_FALSE(server.WaitFor("/nothing", 0ms, 2));
}

class HttpsClientTest : public ::testing::Test {
protected:
    static TestTlsIdentity Identity(const TestCertificate& certificate) {
        return {certificate.certPem, certificate.keyPem};
    }

    // The queue is declared before the client so that it is destroyed after it, as the client's
    // worker posts into it.
    HttpResponse Fetch(const std::string& caFile, const std::string& url) {
        PostQueue posts;
        HttpClient client(posts.Poster(), caFile);
        std::optional<HttpResponse> response;
        HttpRequest request;
        request.url = url;
        client.Get(request, {}, [&](HttpResponse r) { response = std::move(r); });
        EXPECT_TRUE(posts.RunUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{0, {}, "no answer in time", 0});
    }

    // Runs before each test body; a failed ASSERT here skips the body, so the tests may
    // dereference the certificate without checking it again.
    void SetUp() override {
        ASSERT_TRUE(certificate.ok()) << certificate.error();
        ASSERT_TRUE(certificate->WriteTo(folder.path()).ok());
    }

    test::TempDir folder;
    Result<TestCertificate> certificate = TestCertificate::Make();
    // Only a path at this point: WriteTo fills the folder in SetUp. The initializer reads folder,
    // so folder must stay declared above it.
    std::string caFile = (folder.path() / "ca.pem").string();
};

TEST_F(HttpsClientTest, TrustsTheGivenCaAndNothingItDoesNotKnow) {
    TestHttpServer server(Identity(*certificate));
    server.AddRoute("/hello", Status(200, "over tls"));
    const std::string port = std::to_string(server.Port());

    // The certificate has to match both the address and the name, as clients check the host in the
    // URL against it.
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        const HttpResponse response = Fetch(caFile, "https://" + host + ":" + port + "/hello");
        EXPECT_TRUE(response.ok()) << response.error;
        EXPECT_EQ(response.body, "over tls");
    }
    const HttpResponse unknownCa = Fetch("", server.BaseUrl() + "/hello");
    EXPECT_THAT(unknownCa.error, AllOf(StartsWith("HTTP: "), HasSubstr("certificate")));
    EXPECT_TRUE(unknownCa.body.empty());
    // A CA file that does not exist must make the request fail, not fall back to other
    // certificates.
    EXPECT_THAT(Fetch((folder.path() / "missing.pem").string(), server.BaseUrl() + "/hello").error,
                StartsWith("HTTP: "));
    EXPECT_EQ(server.Requested().size(), 2u); // the refused handshakes never got to a request
}

// Here the client has its usual CA file and the server shows a certificate from elsewhere, the
// reverse of the unknown CA check above.
TEST_F(HttpsClientTest, RefusesACertificateTheCaDidNotSign) {
    const auto untrusted = TestCertificate::MakeUntrusted();
    ASSERT_TRUE(untrusted.ok()) << untrusted.error();
    TestHttpServer server(Identity(*untrusted));
    server.AddRoute("/hello", Status(200, "over tls"));
    const HttpResponse response = Fetch(caFile, server.BaseUrl() + "/hello");
    EXPECT_THAT(response.error, AllOf(StartsWith("HTTP: "), HasSubstr("certificate")));
    // The handshake fails first, so not even the request path reaches the server.
    EXPECT_TRUE(server.Requested().empty());
}

} // namespace
} // namespace morvik::platform
