/*
 * Builds the local servers, wires them together and takes them down again. Open makes the parts in
 * the order they depend on each other: accounts, line servers, WebSocket listeners, then the game,
 * menu and content servers, some of which need port numbers that are known only once a listener
 * exists. Starting comes last, after both line handlers are set. The destructor also has to cope
 * with an Open that stopped halfway.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/DevServer.h"

#include <system_error>

namespace morvik::devserver {

namespace {

constexpr std::string_view kAccountsFile = "accounts.sqlite";
constexpr std::string_view kLoopback = "127.0.0.1";

} // namespace

// Key is private to the class, so make_unique can call this public constructor but outside code
// has to go through Start. m_options is declared before m_log and is therefore ready when the log
// takes its sink.
DevServer::DevServer(Key, DevServerOptions options)
    : m_options(std::move(options)), m_log(std::make_unique<ServerLog>(m_options.log)) {}

Result<std::unique_ptr<DevServer>> DevServer::Start(DevServerOptions options) {
    auto server = std::make_unique<DevServer>(Key{}, std::move(options));
    // On failure the half-built server is destroyed on return, so the destructor must accept
    // members that are still null.
    if (auto opened = server->Open(); !opened)
        return Error{opened.error()};
    return server;
}

Result<void> DevServer::Open() {
    std::optional<TlsIdentity> identity;
    if (!m_options.dataDir.empty()) {
        std::error_code ec;
        // A folder that already exists is not an error here.
        std::filesystem::create_directories(m_options.dataDir, ec);
        if (ec)
            return MakeError("DevServer: cannot make " + m_options.dataDir.string() + ": " + ec.message());
    }
    if (m_options.tls) {
        MORVIK_TRY(certificate, TestCertificate::Make());
        if (!m_options.dataDir.empty())
            if (auto written = certificate.WriteTo(m_options.dataDir); !written)
                return written;
        // Taken before the move below empties certificate.
        identity = TlsIdentity{certificate.certPem, certificate.keyPem};
        m_certificate = std::move(certificate);
    }
    const auto accountsFile =
        m_options.dataDir.empty() ? std::filesystem::path() : m_options.dataDir / std::string(kAccountsFile);
    MORVIK_TRY(accounts, AccountStore::Open(accountsFile, {m_options.startCoins, m_options.startGems}));
    m_accounts = std::move(accounts);

    // The listeners and the game and menu servers take references to these, so they are made first
    // and go last.
    m_menuLines = std::make_unique<LineServer>("menu", m_options.socketPassword, *m_log);
    m_gameLines = std::make_unique<LineServer>("game", m_options.socketPassword, *m_log);
    m_io = std::make_unique<IoThread>();
    MORVIK_TRY(menuListener, WsListener::Create(m_io->Context(), m_options.menuPort, identity, *m_menuLines));
    m_menuListener = std::move(menuListener);
    MORVIK_TRY(gameListener,
               WsListener::Create(m_io->Context(), m_options.gamePort, std::nullopt, *m_gameLines));
    m_gameListener = std::move(gameListener);

    m_game = std::make_unique<GameServer>(*m_gameLines, m_io->Context().get_executor(), m_options.match,
                                          m_accounts.get(), *m_log, m_options.seed);
    // Listening first, so the menu server can name the pictures' address; it answers from Start on.
    MORVIK_TRY(http, HttpListener::Create(m_options.httpPort, identity));
    m_http = std::move(http);
    // GamePort() asks the listener, not the options, where 0 stands for any free port. BaseUrl()
    // likewise needs m_http to be set.
    MenuSettings menu{std::string(kLoopback), GamePort(), m_options.autoCreateAccounts, m_options.findDelay,
                      m_options.artDir.empty() ? std::string()
                                               : BaseUrl() + std::string(ContentServer::kArtPath)};
    m_menu = std::make_unique<MenuServer>(*m_menuLines, *m_accounts, *m_game, m_io->Context().get_executor(),
                                          std::move(menu), *m_log);
    // Set before any listener starts, so no line can arrive without a handler.
    m_menuLines->SetHandler(m_menu.get());
    m_gameLines->SetHandler(m_game.get());

    // Filled by position: the first six fields are all strings, so swapping two would still
    // compile.
    m_content = std::make_unique<ContentServer>(ContentSettings{
        MenuUrl(), BaseUrl(), m_options.startupPassword, m_options.socketPassword, m_options.minVersion,
        m_options.latestVersion, m_options.contentDir, m_options.artDir});
    // The handler keeps a plain pointer to m_content, which must therefore outlive m_http.
    m_http->Start(
        [content = m_content.get()](const std::string& target) { return content->ReplyFor(target); });

    m_menuListener->Start();
    m_gameListener->Start();
    m_io->Start();
    m_log->Write("devserver: http " + std::to_string(HttpPort()) + ", menu " + std::to_string(MenuPort()) +
                 ", game " + std::to_string(GamePort()));
    return {};
}

// Threads stop before anything they could touch goes; timers and sockets go before their io_context.
DevServer::~DevServer() {
    // Goes first because its handler reads m_content.
    m_http.reset();
    // Null when Open failed before making the io thread.
    if (m_io)
        m_io->Stop();
    m_menuListener.reset();
    m_gameListener.reset();
    // The menu server holds a reference to the game server, so it goes before it. The line
    // servers, accounts and log follow as ordinary members after this body.
    m_menu.reset();
    m_game.reset();
    m_io.reset();
}

// Valid only once m_http is set.
std::string DevServer::BaseUrl() const {
    return (m_options.tls ? "https://" : "http://") + std::string(kLoopback) + ":" +
           std::to_string(HttpPort());
}

std::string DevServer::MenuUrl() const {
    // The certificate names both; the menu address uses the host name, as a deployed record would.
    return (m_options.tls ? std::string("wss://localhost:") : "ws://" + std::string(kLoopback) + ":") +
           std::to_string(MenuPort());
}

} // namespace morvik::devserver
