#pragma once
// The local servers in one object, for tests (in-process, on free loopback ports) and for the
// morvik-devserver program: the content server over http(s), the menu server over ws(s) and the game
// server over ws, with accounts in SQLite. Everything listens on 127.0.0.1 only.
//
// Start and the destructor belong to one thread; the accessors and the hooks of the line servers may be
// used from any thread. The menu and game servers share one io thread; the content server has its own.

#include "devserver/AccountStore.h"
#include "devserver/ContentServer.h"
#include "devserver/DevServerOptions.h"
#include "devserver/GameServer.h"
#include "devserver/HttpListener.h"
#include "devserver/IoThread.h"
#include "devserver/LineServer.h"
#include "devserver/MenuServer.h"
#include "devserver/ServerLog.h"
#include "devserver/TestCertificate.h"
#include "devserver/WsListener.h"
#include "platform/Result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace morvik::devserver {

class DevServer {
public:
    // Listening on every port when it returns.
    static Result<std::unique_ptr<DevServer>> Start(DevServerOptions options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    uint16_t HttpPort() const { return m_http->Port(); }
    uint16_t MenuPort() const { return m_menuListener->Port(); }
    uint16_t GamePort() const { return m_gameListener->Port(); }
    std::string BaseUrl() const; // http://127.0.0.1:N, or https
    std::string MenuUrl() const; // ws://127.0.0.1:N, or wss://localhost:N
    const DevServerOptions& Options() const { return m_options; }
    // The certificate the https and wss servers present, with its CA; null without tls.
    const TestCertificate* Certificate() const { return m_certificate ? &*m_certificate : nullptr; }

    // Connection logs, scripted answers, silence and drops of each WebSocket server.
    LineServer& Menu() { return *m_menuLines; }
    LineServer& Game() { return *m_gameLines; }
    MenuServer& MenuProtocol() { return *m_menu; }
    GameServer& Matches() { return *m_game; }
    AccountStore& Accounts() { return *m_accounts; }
    const ContentServer& Content() const { return *m_content; }

private:
    struct Key {};

public:
    DevServer(Key, DevServerOptions options);

private:
    Result<void> Open();

    DevServerOptions m_options;
    std::unique_ptr<ServerLog> m_log;
    std::optional<TestCertificate> m_certificate;
    std::unique_ptr<AccountStore> m_accounts;
    std::unique_ptr<LineServer> m_menuLines;
    std::unique_ptr<LineServer> m_gameLines;
    std::unique_ptr<IoThread> m_io;
    std::unique_ptr<WsListener> m_menuListener;
    std::unique_ptr<WsListener> m_gameListener;
    std::unique_ptr<GameServer> m_game;
    std::unique_ptr<MenuServer> m_menu;
    std::unique_ptr<ContentServer> m_content;
    std::unique_ptr<HttpListener> m_http;
};

} // namespace morvik::devserver
