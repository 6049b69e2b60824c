// WebSocketClient against a real Beast server on loopback.
// Sections: helpers; each transport (ws and wss: echo, failures before the open, the server ending it);
// either transport (certificates, bursts, payload kinds, size limit, URLs, threads, closing).

#include "platform/WebSocketClient.h"

#include "devserver/TestCertificate.h"
#include "tests/support/TestWebSocketServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <type_traits>

namespace morvik::platform {
namespace {

using devserver::TestCertificate;
using test::TestWebSocketFrame;
using test::TestWebSocketMode;
using test::TestWebSocketServer;
using Bytes = std::vector<uint8_t>;

// Generous: only a broken client waits this long, and the sanitizer builds are slow.
constexpr std::chrono::seconds kWait{30};

// ---- Helpers ----

// What a client raised, from its own thread, for the test thread to read.
class EventLog {
public:
    // The callbacks hold a pointer to this log, so it must outlive the client. The tests declare
    // the log before the client, which destroys the client first.
    WebSocketEvents Events() {
        return {
            [this] { Record([this] { ++opens; }); },
            [this](Bytes message) { Record([&] { messages.push_back(std::move(message)); }); },
            [this](std::string error) { Record([&] { errors.push_back(std::move(error)); }); },
        };
    }

    int Opens() const {
        return Read([this] { return opens; });
    }
    // Returns a snapshot copied under the lock, which the test can go through while the client is
    // still raising events.
    std::vector<Bytes> Messages() const {
        return Read([this] { return messages; });
    }
    // Polled by the waits, so it reads the size without copying the messages.
    size_t MessageCount() const {
        return Read([this] { return messages.size(); });
    }
    std::vector<std::string> Errors() const {
        return Read([this] { return errors; });
    }
    // Added to most wait conditions so that a failed client ends the wait at once, and the checks
    // that follow show its error.
    bool Failed() const {
        return Read([this] { return !errors.empty(); });
    }
    std::set<std::thread::id> Threads() const {
        return Read([this] { return threads; });
    }

private:
    // The thread id and the change are stored under one lock, so a reader never sees an event
    // without its thread. The change must not call a getter, as the mutex is not recursive.
    template <typename Change>
    void Record(Change change) {
        std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
        change();
    }
    // The lambdas return by value, so the copy is finished before the lock is released. One that
    // returned a reference would let the caller read unguarded data.
    template <typename Get>
    std::invoke_result_t<Get> Read(Get get) const {
        std::lock_guard lock(mutex);
        return get();
    }

    // Mutable because the const getters lock it too.
    mutable std::mutex mutex;
    int opens = 0;
    std::vector<Bytes> messages;
    std::vector<std::string> errors;
    std::set<std::thread::id> threads;
};

// The test CA and a server certificate it signs, written once for the whole program and removed at its end.
struct Certificates {
    TestCertificate trusted;
    std::filesystem::path dir;
    std::filesystem::path caFile;

    // The overload with an error code keeps a failed removal from throwing out of a destructor.
    ~Certificates() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // The first caller makes the files and later ones share them. If making them throws, the
    // static stays uninitialised, so the next call tries again.
    static const Certificates& Get() {
        static const Certificates certificates = [] {
            auto made = TestCertificate::Make();
            if (!made)
                throw std::runtime_error(made.error());
            // Random numbers in the name keep test programs that run at the same time out of each
            // other's directory.
            std::random_device seed;
            const auto dir = std::filesystem::temp_directory_path() /
                             ("morvik-websocket-test-" + std::to_string(seed()) + std::to_string(seed()));
            if (auto written = made->WriteTo(dir); !written)
                throw std::runtime_error(written.error());
            // Built directly in the static, with no temporary in between. A temporary's destructor
            // would delete the directory that was just written.
            return Certificates{std::move(made).value(), dir, dir / "ca.pem"};
        }();
        return certificates;
    }
};

// Without a certificate the server speaks plain ws, with one it speaks wss. The error text is
// evaluated only if the expectation fails, when there is an error to read.
std::unique_ptr<TestWebSocketServer> StartServer(std::optional<TestCertificate> certificate) {
    auto server = TestWebSocketServer::Create(std::move(certificate));
    EXPECT_TRUE(server) << server.error();
    return server ? std::move(server).value() : nullptr;
}

// The log is taken by reference because the client keeps calling it for as long as it runs.
std::unique_ptr<WebSocketClient> MakeClient(const std::string& url, EventLog& log,
                                            WebSocketOptions options = {}) {
    auto client = WebSocketClient::Create(url, log.Events(), std::move(options));
    EXPECT_TRUE(client) << client.error();
    return client ? std::move(client).value() : nullptr;
}

// A port nothing listens on: bound once to get a free number, then closed.
uint16_t RefusedPort() {
    boost::asio::io_context io;
    // Port 0 lets the system pick a free number, which is known only after the bind and is
    // therefore read back from the socket.
    boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address_v4("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

// Repeats the number's four bytes, lowest first, adding one for each group of four, so lost or
// shifted bytes show up. Numbered(258, 8) gives 2, 1, 0, 0, 3, 2, 1, 1. Size 0 gives an empty
// payload.
Bytes Numbered(uint32_t number, size_t size = sizeof(uint32_t)) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((number >> (8 * (i % 4))) + i / 4);
    return bytes;
}

// ---- Each transport ----

struct Transport {
    // Also the suffix of the test names, so it has to stay alphanumeric.
    const char* name;
    bool tls;
    const char* handshakeStep; // the first step that talks to the server
};

// A wss connection fails in TLS before it can reach the WebSocket handshake, so the two rows
// expect different steps from the same server behaviour.
constexpr Transport kTransports[] = {{"ws", false, "WsHandshake"}, {"wss", true, "TlsHandshake"}};

// GoogleTest finds this by the namespace of its argument, so it must stay beside Transport.
void PrintTo(const Transport& transport, std::ostream* out) {
    *out << transport.name;
}

class WebSocketClientOver : public ::testing::TestWithParam<Transport> {
protected:
    std::unique_ptr<TestWebSocketServer> StartServer() {
        // The qualifier is needed: inside the class, the bare name would find this member, which
        // takes no arguments.
        return platform::StartServer(GetParam().tls ? std::optional(Certificates::Get().trusted)
                                                    : std::nullopt);
    }
    // The CA file is passed for plain ws as well, where it must do no harm, so both transports run
    // with the same options.
    WebSocketOptions Options() const {
        WebSocketOptions options;
        options.caFile = Certificates::Get().caFile.string();
        return options;
    }
    std::string Scheme() const { return GetParam().tls ? "wss" : "ws"; }
};

TEST_P(WebSocketClientOver, EchoesBinaryFramesInOrderOnItsOwnThread) {
    auto server = StartServer();
    EventLog log;
    auto client = MakeClient(server->Url(), log, Options());
    client->Connect();

    // Each side of the 7-bit, 16-bit and 64-bit payload lengths; sent before the connection is open, so
    // the first ones wait in the queue.
    const size_t sizes[] = {0, 1, 125, 126, 65535, 65536, 1 << 20, 3};
    std::vector<Bytes> sent;
    for (size_t size : sizes) {
        // The number is the frame's position, so frames differ in content as well as in size.
        sent.push_back(Numbered(static_cast<uint32_t>(sent.size()), size));
        client->Send(sent.back());
    }
    // Ends on success or on the first error. A client that does neither fails here once kWait is
    // over.
    ASSERT_TRUE(TestWebSocketServer::WaitFor(
        [&] { return log.MessageCount() == sent.size() || log.Failed(); }, kWait));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    EXPECT_EQ(log.Opens(), 1);
    EXPECT_TRUE(client->IsOpen());
    EXPECT_EQ(log.Messages(), sent);

    // Exactly one connection, so the frames checked next can't be spread over a second one.
    ASSERT_EQ(server->Connections().size(), 1u);
    // The echo alone would not show what kind of frame was sent; the server's record does, and its
    // flag must say binary.
    const auto received = server->Received(server->Connections().front());
    ASSERT_EQ(received.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(received[i], (TestWebSocketFrame{sent[i], true})) << "frame " << i;

    // All events so far came from a single thread, and it isn't the one running the test.
    const auto threads = log.Threads();
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));

    // A close the owner asks for is a clean close handshake, and raises nothing.
    client->Close();
    EXPECT_FALSE(client->IsOpen());
    // The server has to notice the end as well, and only then are the errors read again.
    EXPECT_TRUE(TestWebSocketServer::WaitFor([&] { return server->OpenConnections().empty(); }, kWait));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

// Every way a connection fails before it opens: one error naming the step, never an open, never a hang.
TEST_P(WebSocketClientOver, FailsOnceNamingTheStep) {
    struct Case {
        const char* name;
        std::optional<TestWebSocketMode> mode; // none: nothing listens on the port
        // Short in the row meant to time out. The others get 15 seconds, so that their own failure
        // comes well before the limit.
        std::chrono::milliseconds connectTimeout;
        std::string errorStart;
    };
    // The time-out covers the handshake too: the stalled server does take the connection, yet the
    // error still names Connect.
    const Case cases[] = {
        {"server closes at once", TestWebSocketMode::CloseAtOnce, std::chrono::seconds(15),
         std::string(GetParam().handshakeStep) + ": "},
        {"refused port", std::nullopt, std::chrono::seconds(15), "Connect: "},
        {"handshake never answered", TestWebSocketMode::Stall, std::chrono::milliseconds(300),
         "Connect: timed out"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // A new server for each row, since the mode set for one row would carry over to the next.
        // The refused row leaves its server unused and points the URL at a closed port.
        auto server = StartServer();
        std::string url = server->Url();
        if (row.mode)
            server->SetMode(*row.mode);
        else
            url = Scheme() + "://127.0.0.1:" + std::to_string(RefusedPort()) + "/";

        EventLog log;
        auto options = Options();
        options.connectTimeout = row.connectTimeout;
        auto client = MakeClient(url, log, options);
        client->Connect();
        ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return log.Failed(); }, kWait));
        EXPECT_FALSE(client->IsOpen());
        // Closed before the errors are read, so a second error raised by closing would break the
        // count of one.
        client->Close();

        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with(row.errorStart)) << errors[0];
        // The other rows end in text from the system or a library, so just their start is
        // compared; the time-out message is checked whole.
        if (row.errorStart.ends_with("timed out")) {
            EXPECT_EQ(errors[0], row.errorStart);
        }
        EXPECT_EQ(log.Opens(), 0);
    }
}

// The users treat any end of a connection as an error, whichever side ends it.
TEST_P(WebSocketClientOver, ServerEndingTheConnectionIsAnError) {
    struct Case {
        const char* name;
        bool closeFrame;
    };
    for (const Case& row : {Case{"close handshake", true}, Case{"dropped", false}}) {
        SCOPED_TRACE(row.name);
        auto server = StartServer();
        EventLog log;
        auto client = MakeClient(server->Url(), log, Options());
        client->Connect();
        // Waits for both sides: the client may report the open before the server lists the
        // connection, and front() below needs an element.
        ASSERT_TRUE(TestWebSocketServer::WaitFor(
            [&] { return log.Opens() == 1 && server->OpenConnections().size() == 1; }, kWait));

        const auto connection = server->OpenConnections().front();
        if (row.closeFrame)
            server->Close(connection, "server going away");
        else
            server->Drop(connection);
        ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return log.Failed(); }, kWait));
        EXPECT_FALSE(client->IsOpen());
        client->Send(Bytes{1, 2, 3}); // dropped, harmlessly
        client->Close();

        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        // Once open, a connection ends in the step that reads from it, whether by a close frame or
        // by a dropped socket.
        EXPECT_TRUE(errors[0].starts_with("ReadLoop: ")) << errors[0];
        // A close frame carries a reason, which must reach the error text. A dropped connection
        // has none to show.
        if (row.closeFrame) {
            EXPECT_NE(errors[0].find("server going away"), std::string::npos) << errors[0];
        }
    }
}

// The last argument names the instances, giving for example
// Transports/WebSocketClientOver.FailsOnceNamingTheStep/wss.
INSTANTIATE_TEST_SUITE_P(Transports, WebSocketClientOver, ::testing::ValuesIn(kTransports),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Either transport ----

TEST(WebSocketClient, RefusesCertificatesItCannotTrust) {
    auto untrusted = TestCertificate::MakeUntrusted();
    ASSERT_TRUE(untrusted) << untrusted.error();
    // Each row spoils one thing: who signed the certificate, whether the client was given the CA,
    // or the host it asked for.
    struct Case {
        const char* name;
        TestCertificate serverCertificate;
        const char* host;
        bool withCaFile;
    };
    // "127.1" reaches 127.0.0.1 but is not a name the certificate holds.
    const Case cases[] = {
        {"self-signed", *untrusted, "127.0.0.1", true},
        {"CA not given", Certificates::Get().trusted, "127.0.0.1", false},
        {"other host name", Certificates::Get().trusted, "127.1", true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto server = StartServer(row.serverCertificate);
        EventLog log;
        // Starts from the defaults, so the row without a CA file really has none.
        WebSocketOptions options;
        if (row.withCaFile)
            options.caFile = Certificates::Get().caFile.string();
        // Written out by hand because the host differs from row to row while the port stays the
        // server's own.
        auto client = MakeClient(
            "wss://" + std::string(row.host) + ":" + std::to_string(server->Port()) + "/", log, options);
        client->Connect();
        ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return log.Failed(); }, kWait));
        client->Close();
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_TRUE(errors[0].starts_with("TlsHandshake: ")) << errors[0];
        EXPECT_NE(errors[0].find("certificate verify failed"), std::string::npos) << errors[0];
        EXPECT_EQ(log.Opens(), 0);
        // The refusal comes during TLS, so the server never gets to an open WebSocket.
        EXPECT_TRUE(server->OpenConnections().empty());
    }
}

TEST(WebSocketClient, BurstOfTenThousandFramesArrivesInOrder) {
    constexpr uint32_t kFrames = 10000;
    auto server = StartServer(std::nullopt);
    // Sixteen bytes hold the number four times over, and 10000 needs more than one byte, so a
    // swapped pair of frames can't pass for the right order.
    std::vector<TestWebSocketFrame> script;
    for (uint32_t i = 0; i < kFrames; ++i)
        script.push_back({Numbered(i, 16), true});
    server->SetScript(script);

    EventLog log;
    auto client = MakeClient(server->Url(), log);
    client->Connect();
    ASSERT_TRUE(
        TestWebSocketServer::WaitFor([&] { return log.MessageCount() == kFrames || log.Failed(); }, kWait));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
    const auto messages = log.Messages();
    ASSERT_EQ(messages.size(), kFrames);
    // Asserts rather than expects: a single lost frame would shift all that follow and report
    // thousands of failures.
    for (uint32_t i = 0; i < kFrames; ++i)
        ASSERT_EQ(messages[i], script[i].bytes) << "frame " << i;
}

TEST(WebSocketClient, DeliversTextAndBinaryPayloadsAsTheyCame) {
    const std::string persian = "سلام";
    // The flag is false for text and true for binary. The last frame is empty and must still raise
    // an event, or the wait for three messages would run out.
    const std::vector<TestWebSocketFrame> script = {
        {Bytes(persian.begin(), persian.end()), false},
        {Bytes{0x00, 0xff, 0x80}, true},
        {Bytes{}, false},
    };
    auto server = StartServer(std::nullopt);
    server->SetScript(script);
    EventLog log;
    auto client = MakeClient(server->Url(), log);
    client->Connect();
    ASSERT_TRUE(TestWebSocketServer::WaitFor(
        [&] { return log.MessageCount() == script.size() || log.Failed(); }, kWait));
    const auto messages = log.Messages();
    ASSERT_EQ(messages.size(), script.size());
    // The event carries bytes alone, so text arrives as its UTF-8 bytes with nothing converted.
    for (size_t i = 0; i < script.size(); ++i)
        EXPECT_EQ(messages[i], script[i].bytes) << "frame " << i;
}

TEST(WebSocketClient, MessageOverTheLimitEndsTheConnection) {
    constexpr size_t kLimit = 1024;
    auto server = StartServer(std::nullopt);
    // A frame of exactly 1024 bytes must pass and one of 1025 must end the connection. The small
    // third frame would show a client that skips the large one and reads on.
    server->SetScript({{Numbered(1, kLimit), true}, {Numbered(2, kLimit + 1), true}, {Numbered(3), true}});
    EventLog log;
    WebSocketOptions options;
    options.maxMessageBytes = kLimit;
    auto client = MakeClient(server->Url(), log, options);
    client->Connect();
    ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return log.Failed(); }, kWait));
    client->Close();

    EXPECT_EQ(log.Messages(), std::vector<Bytes>{Numbered(1, kLimit)}); // the one at the limit, nothing after
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("ReadLoop: ")) << errors[0];
}

TEST(WebSocketClient, RefusesOtherSchemes) {
    for (const char* url : {"http://x", "https://x/ws", "HTTP://x"}) {
        EventLog log;
        auto client = WebSocketClient::Create(url, log.Events());
        ASSERT_FALSE(client);
        EXPECT_EQ(client.error(),
                  "Unsupported protocol: " + std::string(url).substr(0, std::string(url).find(':')));
    }
    EventLog log;
    // The CA file is loaded by Create, so a bad path shows up before any connection is tried and
    // no server is needed here.
    auto missingCa =
        WebSocketClient::Create("wss://127.0.0.1/", log.Events(), {.caFile = "/nonexistent/ca.pem"});
    ASSERT_FALSE(missingCa);
    EXPECT_TRUE(missingCa.error().starts_with("WebSocket: cannot load the CA file /nonexistent/ca.pem"))
        << missingCa.error();
}

TEST(WebSocketClient, SendIsSafeFromManyThreads) {
    constexpr uint32_t kThreads = 4;
    constexpr uint32_t kPerThread = 250;
    auto server = StartServer(std::nullopt);
    EventLog log;
    auto client = MakeClient(server->Url(), log);
    // The senders start without waiting for the open, so the early frames may have to queue.
    client->Connect();
    std::vector<std::thread> senders;
    // The thread number is captured by value, because the loop changes its own copy while the
    // threads run.
    for (uint32_t t = 0; t < kThreads; ++t)
        senders.emplace_back([&, t] {
            for (uint32_t i = 0; i < kPerThread; ++i)
                client->Send(
                    Bytes{static_cast<uint8_t>(t), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)});
        });
    // Joined before the first assertion, which may return early; destroying a thread that is still
    // joinable would end the program.
    for (auto& sender : senders)
        sender.join();
    ASSERT_TRUE(TestWebSocketServer::WaitFor(
        [&] { return log.MessageCount() == kThreads * kPerThread || log.Failed(); }, kWait));

    // Frames of different threads interleave, but each thread's arrive in the order it sent them.
    std::vector<uint32_t> next(kThreads, 0);
    for (const auto& message : log.Messages()) {
        ASSERT_EQ(message.size(), 3u);
        // Guards the index into next on the following line.
        ASSERT_LT(message[0], kThreads);
        // Byte 0 is the sender and bytes 1 and 2 its counter, high byte first: the last frame of
        // thread 2 is {2, 0, 249}.
        EXPECT_EQ(static_cast<uint32_t>(message[1] << 8 | message[2]), next[message[0]]++);
    }
}

TEST(WebSocketClient, CloseInEveryStateRaisesNothing) {
    auto server = StartServer(std::nullopt);
    server->SetMode(TestWebSocketMode::Stall);
    EventLog stalled;
    auto connecting = MakeClient(server->Url(), stalled); // the default 15 s connect time-out
    connecting->Connect();
    // Makes sure the connection has reached the server, so that Close really interrupts a
    // handshake in progress.
    ASSERT_TRUE(TestWebSocketServer::WaitFor([&] { return server->Connections().size() == 1; }, kWait));
    connecting->Close();
    connecting->Close();
    connecting->Connect(); // a closed client stays closed
    EXPECT_FALSE(connecting->IsOpen());
    EXPECT_EQ(stalled.Errors(), std::vector<std::string>{});
    // Still one connection, so the Connect after Close never reached the server.
    EXPECT_EQ(server->Connections().size(), 1u);

    // Never connected: nothing to join.
    EventLog idle;
    // Destroying the client without Connect or Close must return normally.
    MakeClient(server->Url(), idle).reset();

    // Closed from its own event: it only asks, and the destructor joins.
    server->SetMode(TestWebSocketMode::Echo);
    EventLog fromEvent;
    // Atomic because the test thread writes it and the client's thread reads it.
    std::atomic<WebSocketClient*> self{nullptr};
    auto events = fromEvent.Events();
    // The original callback is copied into the lambda before being replaced, and runs first so
    // that the log counts the open before the client is closed.
    events.onOpen = [&self, open = events.onOpen] {
        open();
        self.load()->Close();
    };
    auto client = WebSocketClient::Create(server->Url(), events);
    ASSERT_TRUE(client) << client.error();
    // Has to be set before Connect, as the event may fire as soon as the connection is up.
    self = client->get();
    (*client)->Connect();
    ASSERT_TRUE(
        TestWebSocketServer::WaitFor([&] { return fromEvent.Opens() == 1 && !(*client)->IsOpen(); }, kWait));
    // The client is destroyed before the errors are read, so nothing can be raised after the
    // check.
    client->reset();
    EXPECT_EQ(fromEvent.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace morvik::platform
