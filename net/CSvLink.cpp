#include "net/CSvLink.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/ClientErrorReport.h"
#include "net/Envelope.h"
#include "net/FirstAnswerWatch.h"
#include "net/IpPort.h"
#include "net/LinkFailureLog.h"
#include "net/PracticeGamePort.h"
#include "net/ProfileInfoLine.h"
#include "net/ReplayGate.h"
#include "platform/Result.h"
#include "platform/WebSocketUrl.h"

#include <stdexcept>

namespace morvik::net {

using engine::Log;

namespace {

constexpr int32_t kStartDelay = 4;  // seconds before a join connects
constexpr double kRetryDelay = 1;   // seconds before a failed attempt is tried again
constexpr int32_t kMaxRetries = 3;  // retries per match scene before going back to the menu
constexpr double kPingInterval = 3; // seconds between keep-alive pings
constexpr int32_t kMaxUnansweredPings = 10;
constexpr std::string_view kLink = "CSvLink";

// The game server's address for this attempt, or why it is not one. The host and the port must be
// exactly what the address says, so a host carrying a path or a port out of range never reaches the
// socket (a host "a/b" would otherwise connect to port 80 of "a").
Result<std::string> GameServerAddress() {
    std::string url = IpPort::url();
    auto parsed = platform::WebSocketUrl::Parse(url);
    if (!parsed)
        return MakeError(parsed.error());
    std::string_view host = IpPort::ip;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (parsed->host != host || parsed->port != IpPort::port || parsed->path != "/")
        return MakeError("CSvLink: bad game server address " + url);
    return url;
}

// A line as it may be logged: a credential command by its name only.
std::string LoggableLine(std::string_view line) {
    std::string_view command = CommandOf(line);
    return std::string(IsCredentialCommand(command) ? command : line);
}

} // namespace

// ---- Registration and connection ----

struct CSvLink::InlineRow {
    std::string_view command;
    void (CSvLink::*handle)(const MessageLine&);
};

const CSvLink::InlineRow CSvLink::kInline[] = {
    {"Connected2Game", &CSvLink::OnConnected2Game},
    {"Pong", &CSvLink::OnPong},
    {"SendingStoredMsgs", &CSvLink::OnSendingStoredMsgs},
};

void CSvLink::Start() {
    // One live link: a second one removes itself and never connects.
    if (SvLink && SvLink != this && !SvLink->destroyed()) {
        engine::GameObject::Destroy(this);
        return;
    }
    SvLink = this;
    StartConnection(IpPort::isReconnecting, kStartDelay);
    IpPort::isReconnecting = false;
}

void CSvLink::OnDestroy() {
    if (SvLink == this)
        SvLink = nullptr;
    CloseSocket();
}

void CSvLink::StartConnection(bool isReconnecting, int32_t delay) {
    StopRoutine(m_connection);
    StopRoutine(m_keepAlive);
    StopRoutine(m_firstAnswer);
    // Two loops must never read one socket: the old attempt's socket is closed before the new one.
    CloseSocket();
    w.reset();
    isConnected = false;
    ++m_generation;
    m_connection = StartRoutine(Connection(isReconnecting, delay));
}

engine::Routine CSvLink::Connection(bool isReconnecting, int32_t delay) {
    // The practice match is played offline: no address is built and no socket opened.
    if (IpPort::port == PracticeGamePort)
        co_return;
    const uint64_t generation = m_generation;
    // A rejoin connects at once; a retry always waits, in the mode of the attempt that failed.
    double wait = isReconnecting ? 0.0 : static_cast<double>(delay);
    for (;;) {
        m_run = ConnectionRun{};
        m_run.isReconnecting = isReconnecting;
        isConnected = false;
        i_connection = 0;
        Log::Info("Connecting to " + IpPort::url() + " in 4 seconds.");
        Log::Info(std::string("isReconnecting: ") + (isReconnecting ? "true" : "false"));
        if (wait > 0)
            co_await engine::WaitSeconds{wait};

        std::string_view step = "address";
        std::string error = OpenSocket();
        if (error.empty()) {
            step = "connect";
            co_await w->Connect();
            error = w->error().value_or("");
        }
        if (error.empty()) {
            BeginSession();
            while (shouldBeRunning) {
                bool failed = false;
                try {
                    (void)ReceiveOne();
                } catch (const DecodeError& e) {
                    ReportFailure(&e, "WebSocket", "RecvString");
                    failed = true;
                } catch (const std::exception& e) {
                    ReportFailure(&e, "CSvLink", std::string(CommandOf(m_run.lastLine)));
                    failed = true;
                } catch (...) {
                    ReportFailure(nullptr, "CSvLink", std::string(CommandOf(m_run.lastLine)));
                    failed = true;
                }
                // A handler started a new connection: this routine is over and w is not its own.
                if (generation != m_generation)
                    co_return;
                if (!failed && w->error()) {
                    step = "receive";
                    error = *w->error();
                    break;
                }
                co_await engine::NextFrame{};
            }
            if (error.empty()) {
                // The keep-alive declared the connection lost, or the loop was told to stop.
                CloseSocket();
                isConnected = false;
                co_return;
            }
        }
        LogLinkFailure(kLink, step, error);
        if (GiveUp() == AttemptEnd::Over)
            co_return;
        wait = kRetryDelay;
    }
}

std::string CSvLink::OpenSocket() {
    w.reset();
    auto address = GameServerAddress();
    if (!address)
        return address.error();
    try {
        w = std::make_unique<WebSocket>(std::move(address).value(), IpPort::fsokfgbr);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return {};
}

void CSvLink::BeginSession() {
    Log::Info("connected");
    isStoredMsg = false;
    isConnected = true;
    shouldBeRunning = true;
    if (m_run.isReconnecting)
        Reconnect(IpPort::id);
    if (IpPort::gameID != NoGameId)
        Connect2Game(IpPort::id, IpPort::gameID);
    if (auto* s = seams.Get()) {
        s->SetMyUserID(std::to_string(IpPort::id));
        s->SendUnsentTexts();
    }
    StopRoutine(m_firstAnswer);
    // An attempt that failed meanwhile is the give-up rules' to handle.
    m_firstAnswer =
        StartRoutine(AwaitFirstAnswer([this] { return m_run.isGameCreated || !isConnected; },
                                      [this] {
                                          LogLinkFailure(kLink, "first answer", "no decodable line in time");
                                          // The receive loop ends and closes the socket.
                                          shouldBeRunning = false;
                                          ShowConnectionLost();
                                      }));
}

CSvLink::AttemptEnd CSvLink::GiveUp() {
    isConnected = false;
    auto* s = seams.Get();
    if (m_run.isGameCreated) {
        ShowConnectionLost();
        CloseSocket();
        return AttemptEnd::Over;
    }
    if (retryConnections < kMaxRetries) {
        CloseSocket();
        ++retryConnections;
        return AttemptEnd::Retry;
    }
    if (s)
        s->BackToMenu();
    CloseSocket();
    return AttemptEnd::Over;
}

void CSvLink::CloseSocket() {
    if (w)
        w->Close();
}

// ---- Receive loop ----

bool CSvLink::ReceiveOne() {
    auto text = w->RecvString();
    if (!text)
        return false;
    if (!m_run.isGameCreated) {
        m_run.isGameCreated = true;
        StopRoutine(m_firstAnswer);
    }
    m_run.lastLine = std::move(*text);
    const MessageLine line(m_run.lastLine);
    Log::Info(IsCredentialCommand(line.command()) ? "Received: " + line.command()
                                                  : ReceivedLogForm(m_run.lastLine));
    HandleLine(line);
    return true;
}

void CSvLink::HandleLine(const MessageLine& line) {
    for (const auto& row : kInline)
        if (row.command == line.command()) {
            (this->*row.handle)(line);
            return;
        }
    if (ReplayGate::Note(line, m_run, isStoredMsg, isTwoTargeted))
        return;
    if (auto* s = seams.Get())
        s->Dispatch(*this, line);
}

void CSvLink::OnConnected2Game(const MessageLine&) {
    if (!m_run.isReconnecting)
        SendUserID(IpPort::id);
    // One keep-alive at a time.
    StopRoutine(m_keepAlive);
    m_keepAlive = StartRoutine(CheckConnection());
}

void CSvLink::OnPong(const MessageLine&) {
    i_connection = 0;
}

void CSvLink::OnSendingStoredMsgs(const MessageLine& line) {
    if (line.Item(1) == "1") {
        isStoredMsg = true;
        // What a second target list said belongs to the replay that brought it.
        isTwoTargeted = false;
        return;
    }
    isStoredMsg = false;
    if (auto* s = seams.Get())
        ReplayGate::Finish(m_run, isTwoTargeted, *s);
}

void CSvLink::ReportFailure(const std::exception* error, std::string source, std::string targetSite) {
    if (!m_reports.Admit(engine::Time::time(), kLink))
        return;
    const std::string message = error ? error->what() : "unknown failure";
    const std::string shown = LoggableLine(m_run.lastLine);
    Log::Error("CATCH : " + shown + shown + "\n" + message);
    FailureInfo info = error ? DescribeFailure(*error, std::move(source), std::move(targetSite))
                             : FailureInfo{message, source, "at " + targetSite + " in " + source, targetSite};
    auto texts =
        net::ClientErrorReport::Build(m_run.lastLine, info, IpPort::market, engine::Application::version());
    ClientErrorReport(texts.cmd, texts.msg, texts.deviceInfo);
}

// ---- Keep-alive ----

engine::Routine CSvLink::CheckConnection() {
    while (isConnected) {
        if (i_connection < kMaxUnansweredPings) {
            Send(GameSent::Ping);
            ++i_connection;
            co_await engine::WaitSeconds{kPingInterval};
            continue;
        }
        co_await engine::NextFrame{};
        if (!isConnected)
            co_return;
        shouldBeRunning = false;
        LogLinkFailure(kLink, "keep-alive", std::to_string(kMaxUnansweredPings) + " pings without a Pong");
        ShowConnectionLost();
        // Declared once: the receive loop now ends and closes the socket; a new attempt brings its own
        // keep-alive.
        co_return;
    }
}

void CSvLink::ShowConnectionLost() {
    if (auto* s = seams.Get()) {
        s->CloudHanlde(true);
        s->ShowLostConnection();
    }
}

// ---- Senders ----

void CSvLink::Send(GameSent command, const std::vector<std::string>& fields) {
    // Nothing goes out before an attempt has a socket, nor ever in the practice match.
    if (w)
        w->SendString(Join(NameOf(command), fields));
}

void CSvLink::Connect2Game(int32_t id, std::string_view gameId) {
    Send(GameSent::Connect2Game, {std::to_string(id), std::string(gameId)});
}
void CSvLink::Reconnect(int32_t id) {
    Send(GameSent::Reconnect, {std::to_string(id)});
}
void CSvLink::SendUserID(int32_t id) {
    Send(GameSent::SetUserID, {std::to_string(id)});
}

void CSvLink::disconnect() {
    auto* s = seams.Get();
    if (s && s->IsLostConnectionShown())
        return;
    if (s) {
        s->ShowLostConnection();
        s->HideStartWithBots();
    }
    Send(GameSent::DCME);
}

void CSvLink::disconnect2() {
    shouldBeRunning = false;
}

void CSvLink::ClientErrorReport(std::string_view cmd, std::string_view msg, std::string_view deviceInfo) {
    Send(GameSent::ClientErrorReport, {std::string(cmd), std::string(msg), std::string(deviceInfo)});
}
void CSvLink::SendChat(std::string_view msg) {
    Send(GameSent::Msg, {TT(msg)});
}
void CSvLink::SendVoice(std::string_view mp3, int32_t duration) {
    Send(GameSent::Voice, {std::string(mp3), std::to_string(duration)});
}
void CSvLink::SendName(std::string_view name) {
    Send(GameSent::SetName, {TT(name)});
}
void CSvLink::SendUserName(std::string_view name) {
    Send(GameSent::SetUsername, {TT(name)});
}
void CSvLink::SendWill(std::string_view will) {
    Send(GameSent::SetLastWill, {TT(will)});
}
void CSvLink::SendDeathNote(std::string_view dn) {
    Send(GameSent::SetDeathNote, {TT(dn)});
}
void CSvLink::Vote(int32_t id) {
    Send(GameSent::Vote, {std::to_string(id)});
}
void CSvLink::Judge(int32_t id) {
    Send(GameSent::Judge, {std::to_string(id)});
}
void CSvLink::SetDayTarget(int32_t id) {
    Send(GameSent::SetDayTarget, {std::to_string(id)});
}
void CSvLink::SetNightTarget(int32_t id) {
    Send(GameSent::SetNightTarget, {std::to_string(id)});
}
void CSvLink::SetNightTarget2(int32_t id) {
    Send(GameSent::SetSecondNightTarget, {std::to_string(id)});
}
void CSvLink::SetGuessedRoleID(int32_t id) {
    Send(GameSent::SetGuessedRoleID, {std::to_string(id)});
}
void CSvLink::RevealMayor() {
    Send(GameSent::RevealMayor);
}
void CSvLink::StartWithBots() {
    Send(GameSent::StartWithBots);
}
void CSvLink::SendFriendRequest(std::string_view username) {
    Send(GameSent::FriendRequest, {TT(username)});
}
void CSvLink::FriendRequestWithID(int32_t id) {
    Send(GameSent::FriendRequestWithID, {std::to_string(id)});
}
void CSvLink::UnFriend(int32_t id) {
    Send(GameSent::UnFriend, {std::to_string(id)});
}
void CSvLink::SendReport(std::string_view username, std::string_view detail) {
    Send(GameSent::Report, {TT(username), TT(detail)});
}
void CSvLink::ReportWithID(int32_t id, std::string_view detail) {
    Send(GameSent::ReportWithID, {std::to_string(id), TT(detail)});
}
void CSvLink::ReportByServerID(int32_t id, std::string_view msg) {
    Send(GameSent::ReportByClientID, {std::to_string(id), TT(msg)});
}
void CSvLink::ReportMsg(int32_t id, std::string_view reason, std::string_view msg) {
    Send(GameSent::ReportMsg, {std::to_string(id), std::string(reason), TT(msg)});
}
void CSvLink::Whisper(int32_t id, std::string_view msg) {
    Send(GameSent::Whisper, {std::to_string(id), TT(msg)});
}
void CSvLink::GetProfileInfo(std::string_view username) {
    Send(GameSent::GetProfileInfo, {TT(username)});
}
void CSvLink::GetProfileInfoWithID(int32_t id) {
    Send(GameSent::GetProfileInfoJson, {std::to_string(id), std::string(kMatchProfileOptions)});
}
#ifndef NDEBUG
void CSvLink::SendString(std::string_view str) {
    if (w)
        w->SendString(str);
}
#endif

void CSvLink::OnApplicationPause(bool paused) {
    Log::Info(paused ? "paused" : "resumed");
}

} // namespace morvik::net
