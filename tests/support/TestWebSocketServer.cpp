/*
 * Runs a WebSocket server on one io thread while tests drive and observe it from others. Accept
 * and OnAccept form a loop that gives each connection an id, a record in connections and a
 * session; the session reports back through the OnSession methods, which update the record and,
 * for an opening or a message, call the current handler. Send, Close and Drop find the session by
 * id and pass the request on. The mutex is not held while a handler runs, because a handler may
 * call Send, which locks it again.
 */
#include "tests/support/TestWebSocketServer.h"

#include <boost/asio/ip/address.hpp>
#include <boost/asio/strand.hpp>

namespace morvik::test {

namespace net = boost::asio;
namespace beast = boost::beast;

namespace {

constexpr std::chrono::milliseconds kPollInterval{1};

class EchoHandler final : public TestWebSocketHandler {
public:
    // Keeps a reference to the server that owns it, so it must not outlive that server.
    explicit EchoHandler(TestWebSocketServer& server) : server(server) {}
    void OnMessage(ConnectionId connection, const TestWebSocketFrame& frame) override {
        server.Send(connection, frame.bytes, frame.binary);
    }

private:
    TestWebSocketServer& server;
};

Result<void> LoadCertificate(net::ssl::context& context, const devserver::TestCertificate& certificate) {
    beast::error_code ec;
    context.use_certificate_chain(net::buffer(certificate.certPem), ec);
    // The key is tried only if the chain loaded, so the message tells of the first failure.
    if (!ec)
        context.use_private_key(net::buffer(certificate.keyPem), net::ssl::context::pem, ec);
    if (ec)
        return MakeError("TestWebSocketServer: bad certificate: " + ec.message());
    return {};
}

} // namespace

Result<std::unique_ptr<TestWebSocketServer>>
TestWebSocketServer::Create(std::optional<devserver::TestCertificate> certificate) {
    // make_unique needs a public constructor, so CreateKey guards it instead: the type is private,
    // and its explicit constructor also rules out passing a bare {} from outside.
    auto server = std::make_unique<TestWebSocketServer>(CreateKey{});
    if (certificate) {
        server->tlsContext.emplace(net::ssl::context::tls_server);
        if (auto loaded = LoadCertificate(*server->tlsContext, *certificate); !loaded)
            return MakeError(loaded.error());
    }
    beast::error_code ec;
    const net::ip::tcp::endpoint loopback(net::ip::make_address_v4("127.0.0.1"), 0);
    server->acceptor.open(loopback.protocol(), ec);
    if (!ec)
        server->acceptor.bind(loopback, ec);
    if (!ec)
        server->acceptor.listen(net::socket_base::max_listen_connections, ec);
    if (ec)
        return MakeError("TestWebSocketServer: cannot listen: " + ec.message());
    // Set before the thread starts and not changed afterwards, which is why Port() and Url() read
    // it without the lock.
    server->port = server->acceptor.local_endpoint().port();

    // The first accept is queued before the thread starts; with no work, run() would return at
    // once.
    server->Accept();
    server->thread = std::thread([raw = server.get()] { raw->ioContext.run(); });
    return server;
}

// The handler gets the server while it is still being built, which works because EchoHandler's
// constructor only stores the reference.
TestWebSocketServer::TestWebSocketServer(CreateKey) : handler(std::make_shared<EchoHandler>(*this)) {}

TestWebSocketServer::~TestWebSocketServer() {
    // NOTE: the sessions still pending are destroyed with the io_context, which closes their sockets; none of
    // their handlers runs again, so none reaches this half-destroyed server.
    ioContext.stop();
    // There is no thread when Create failed part-way, and joining a thread that was never started
    // throws.
    if (thread.joinable())
        thread.join();
}

std::string TestWebSocketServer::Url(const std::string& path) const {
    return std::string(tlsContext ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(port) + path;
}

// The mode is read twice per connection: OnAccept checks for Stall and CloseAtOnce, OnSessionOpen
// checks for Scripted. A switch to Scripted during a handshake therefore still affects that
// connection.
void TestWebSocketServer::SetMode(TestWebSocketMode newMode) {
    std::lock_guard lock(mutex);
    mode = newMode;
}

void TestWebSocketServer::SetScript(std::vector<TestWebSocketFrame> frames) {
    std::lock_guard lock(mutex);
    script = std::move(frames);
    mode = TestWebSocketMode::Scripted;
}

// Connections already open use the new handler from their next callback on, because CurrentHandler
// is asked afresh each time.
void TestWebSocketServer::SetHandler(std::unique_ptr<TestWebSocketHandler> newHandler) {
    std::lock_guard lock(mutex);
    handler = std::move(newHandler);
}

// ---- Acting on one connection ----

void TestWebSocketServer::Send(ConnectionId connection, std::vector<uint8_t> bytes, bool binary) {
    // An unknown id, or one whose session is already destroyed, is ignored without an error. Close
    // and Drop do the same.
    if (auto session = Find(connection))
        session->Send(TestWebSocketFrame{std::move(bytes), binary});
}

void TestWebSocketServer::Close(ConnectionId connection, std::string reason) {
    if (auto session = Find(connection))
        session->Close(std::move(reason));
}

void TestWebSocketServer::Drop(ConnectionId connection) {
    if (auto session = Find(connection))
        session->Drop();
}

// ---- What happened ----

std::vector<ConnectionId> TestWebSocketServer::Connections() const {
    std::lock_guard lock(mutex);
    std::vector<ConnectionId> ids;
    // The map is sorted by id and ids only grow, so this is the order of acceptance. Ended
    // connections keep their records and are listed too.
    for (const auto& [id, connection] : connections)
        ids.push_back(id);
    return ids;
}

std::vector<ConnectionId> TestWebSocketServer::OpenConnections() const {
    std::lock_guard lock(mutex);
    std::vector<ConnectionId> ids;
    for (const auto& [id, connection] : connections)
        if (connection.open)
            ids.push_back(id);
    return ids;
}

std::vector<TestWebSocketFrame> TestWebSocketServer::Received(ConnectionId connection) const {
    std::lock_guard lock(mutex);
    const auto found = connections.find(connection);
    // A copy, so the caller can look through it while the server thread appends. An unknown id
    // looks the same as a connection that has sent nothing.
    return found == connections.end() ? std::vector<TestWebSocketFrame>{} : found->second.received;
}

size_t TestWebSocketServer::ReceivedCount(ConnectionId connection) const {
    std::lock_guard lock(mutex);
    const auto found = connections.find(connection);
    return found == connections.end() ? 0 : found->second.received.size();
}

bool TestWebSocketServer::WaitFor(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The predicate runs on the calling thread without the lock, so it may call the locking
    // methods of this class. It is tried before the deadline is checked, so even a zero timeout
    // gives it one try.
    while (!predicate()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

// ---- Server thread ----

void TestWebSocketServer::Accept() {
    // Each connection gets a strand of its own, as it would in a server with several threads.
    acceptor.async_accept(net::make_strand(ioContext),
                          beast::bind_front_handler(&TestWebSocketServer::OnAccept, this));
}

void TestWebSocketServer::OnAccept(beast::error_code ec, net::ip::tcp::socket socket) {
    // An aborted accept ends the loop; after other errors the server goes on to the next accept.
    if (ec == net::error::operation_aborted)
        return;
    if (!ec) {
        std::shared_ptr<TestWebSocketSession> session;
        TestWebSocketSession::Opening opening = TestWebSocketSession::Opening::Serve;
        {
            std::lock_guard lock(mutex);
            const ConnectionId id = ++lastId;
            // The cast is needed here: Listener is a private base, so make_shared could not
            // convert the server to it by itself.
            session = std::make_shared<TestWebSocketSession>(
                std::move(socket), tlsContext ? &*tlsContext : nullptr, id, static_cast<Listener&>(*this));
            // The record holds only a weak_ptr. The local shared_ptr keeps the session alive until
            // Run has bound a share of its own.
            connections[id].session = session;
            if (mode == TestWebSocketMode::Stall)
                opening = TestWebSocketSession::Opening::Stall;
            else if (mode == TestWebSocketMode::CloseAtOnce)
                opening = TestWebSocketSession::Opening::CloseAtOnce;
        }
        session->Run(opening);
    }
    Accept();
}

void TestWebSocketServer::OnSessionOpen(ConnectionId connection) {
    std::vector<TestWebSocketFrame> frames;
    {
        std::lock_guard lock(mutex);
        connections[connection].open = true;
        if (mode == TestWebSocketMode::Scripted)
            frames = script;
    }
    // The script is queued before OnOpen is called, so its frames go out ahead of those the
    // handler sends from there.
    if (auto session = Find(connection))
        for (auto& frame : frames)
            session->Send(std::move(frame));
    CurrentHandler()->OnOpen(connection);
}

void TestWebSocketServer::OnSessionMessage(ConnectionId connection, TestWebSocketFrame frame) {
    {
        // Recorded before the handler is called, so a frame is already in Received() when its
        // answer goes out.
        std::lock_guard lock(mutex);
        connections[connection].received.push_back(frame);
    }
    CurrentHandler()->OnMessage(connection, frame);
}

void TestWebSocketServer::OnSessionEnd(ConnectionId connection) {
    std::lock_guard lock(mutex);
    // Only the flag changes, so what the connection sent can still be read after its end.
    connections[connection].open = false;
}

std::shared_ptr<TestWebSocketSession> TestWebSocketServer::Find(ConnectionId connection) const {
    std::lock_guard lock(mutex);
    const auto found = connections.find(connection);
    return found == connections.end() ? nullptr : found->second.session.lock();
}

std::shared_ptr<TestWebSocketHandler> TestWebSocketServer::CurrentHandler() const {
    std::lock_guard lock(mutex);
    return handler;
}

} // namespace morvik::test
