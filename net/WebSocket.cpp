/*
 * Carries text lines over a WebSocket as encrypted binary payloads. Connect creates the platform
 * client and waits for its open or error event; SendString then encrypts a line and hands it to
 * Send. Incoming payloads queue still encrypted until RecvString takes the oldest and decrypts it.
 * Connection errors, and sends made before the client exists, do not throw but are stored for
 * error().
 */
#include "net/WebSocket.h"

#include "engine/Log.h"
#include "net/MessageLine.h"
#include "platform/WebSocketClient.h"

#include <stdexcept>

namespace morvik::net {

namespace {

std::string_view SchemeOf(std::string_view url) {
    auto colon = url.find(':');
    return colon == std::string_view::npos ? std::string_view{} : url.substr(0, colon);
}

std::string CheckedUrl(std::string url) {
    auto scheme = SchemeOf(url);
    if (scheme != "ws" && scheme != "wss")
        throw std::invalid_argument("Unsupported protocol: " + std::string(scheme));
    return url;
}

} // namespace

// mUrl is declared before iv and key, so it is initialised first and a bad scheme throws before
// DeriveKey runs.
WebSocket::WebSocket(std::string url, std::string_view password)
    : mUrl(CheckedUrl(std::move(url))), iv(Envelope::ZeroIv()), key(Envelope::DeriveKey(password)) {}

WebSocket::~WebSocket() {
    Close();
}

engine::Routine WebSocket::Connect() {
    platform::WebSocketEvents events;
    events.onOpen = [this] {
        std::lock_guard guard(m_Lock);
        m_IsConnected = true;
    };
    events.onMessage = [this](std::vector<uint8_t> payload) {
        std::lock_guard guard(m_Lock);
        m_Messages.push_back(std::move(payload));
    };
    events.onError = [this](std::string message) {
        std::lock_guard guard(m_Lock);
        m_Error = std::move(message);
    };
    auto client = platform::WebSocketClient::Create(mUrl, std::move(events));
    if (!client) {
        std::lock_guard guard(m_Lock);
        m_Error = client.error();
        co_return;
    }
    m_Socket = std::move(client).value();
    m_Socket->Connect();
    // Either state ends the wait, so the caller must look at error() to tell a failure from an
    // open connection.
    co_await engine::WaitUntil{[this] {
        std::lock_guard guard(m_Lock);
        return m_IsConnected || m_Error.has_value();
    }};
}

void WebSocket::SendString(std::string_view line) {
    std::string_view command = CommandOf(line);
    engine::Log::Warning(IsCredentialCommand(command) ? command : line);
    auto cipher = Envelope::EncryptString(line, key, iv);
    Send(std::vector<uint8_t>(cipher.begin(), cipher.end()));
}

void WebSocket::Send(std::vector<uint8_t> bytes) {
    if (!m_Socket) {
        // Sending before a connection exists is reported like any other send failure.
        std::lock_guard guard(m_Lock);
        // An earlier error is kept, since it may tell why there is no client.
        if (!m_Error)
            m_Error = "WebSocket: not connected";
        return;
    }
    m_Socket->Send(std::move(bytes));
}

std::optional<std::vector<uint8_t>> WebSocket::Recv() {
    std::lock_guard guard(m_Lock);
    if (m_Messages.empty())
        return std::nullopt;
    auto payload = std::move(m_Messages.front());
    m_Messages.pop_front();
    return payload;
}

std::optional<std::string> WebSocket::RecvString() {
    // Recv holds the lock only for the pop; decryption runs after it, so the client's thread can
    // go on queueing.
    auto payload = Recv();
    if (!payload)
        return std::nullopt;
    std::string text(payload->begin(), payload->end());
    return Envelope::DecryptString(text, key, iv);
}

void WebSocket::Close() {
    if (m_Socket)
        m_Socket->Close();
}

std::optional<std::string> WebSocket::error() const {
    std::lock_guard guard(m_Lock);
    return m_Error;
}

bool WebSocket::isConnected() const {
    std::lock_guard guard(m_Lock);
    return m_IsConnected;
}

size_t WebSocket::queuedMessages() const {
    std::lock_guard guard(m_Lock);
    return m_Messages.size();
}

} // namespace morvik::net
