#include "net/CMenuSvLink.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "net/ClientErrorReport.h"
#include "net/FirstAnswerWatch.h"
#include "net/IpPort.h"
#include "net/LinkFailureLog.h"

#include <array>
#include <exception>

namespace morvik::net {

namespace {

constexpr std::string_view kItemList = "ItemList";
constexpr std::string_view kLink = "CMenuSvLink";

} // namespace

CMenuSvLink::CMenuSvLink() {
    try {
        w = std::make_unique<WebSocket>(IpPort::MenuIP, IpPort::fsokfgbr);
    } catch (const std::exception& e) {
        // The menu address comes from the start-up record: a bad one must not take the menu down. The
        // connect step logs it.
        m_socketCreateError = e.what();
    }
}

CMenuSvLink::~CMenuSvLink() = default;

void CMenuSvLink::Start() {
    (void)StartRoutine(ReceiveRoutine());
}

void CMenuSvLink::OnDisable() {
    // The engine has stopped this component's routines, the keep-alive with them.
    m_keepAliveRunning = false;
}

void CMenuSvLink::OnDestroy() {
    if (MenuSvLink == this)
        MenuSvLink = nullptr;
}

bool CMenuSvLink::RegisterLink() {
    if (MenuSvLink && MenuSvLink != this && !MenuSvLink->destroyed()) {
        // One link per menu scene: the one already registered keeps the connection.
        engine::Log::Warning("CMenuSvLink: a menu link is already live; the new one removes itself");
        engine::GameObject::Destroy(this);
        return false;
    }
    MenuSvLink = this;
    return true;
}

std::optional<std::string> CMenuSvLink::SocketError() const {
    if (!w)
        return m_socketCreateError;
    return w->error();
}

engine::Routine CMenuSvLink::ReceiveRoutine() {
    isShopV2 = true;
    if (!RegisterLink())
        co_return;
    if (auto* s = seams.Get())
        s->StartDownloads();

    isConnected = false;
    engine::Log::Info(IpPort::MenuIP);
    if (w)
        co_await w->Connect();
    // Set whatever the outcome: a failed connect is noticed by the loop below and shows the panel.
    isConnected = true;
    const auto outcome = SocketError();
    if (outcome)
        LogLinkFailure(kLink, "connect", *outcome);
    else
        engine::Log::Info("Sucess!");
    if (auto* s = seams.Get())
        s->Boot();
    if (!outcome)
        m_firstAnswer = StartRoutine(
            AwaitFirstAnswer([this] { return m_answered || m_lossDeclared || !shouldBeRunning; },
                             [this] {
                                 LogLinkFailure(kLink, "first answer", "no decodable line in time");
                                 shouldBeRunning = false;
                                 GiveUpLink();
                             }));

    m_lastLine.clear();
    while (shouldBeRunning) {
        std::optional<FailureInfo> failure;
        bool sameFrame = false;
        try {
            sameFrame = ReceiveOne();
        } catch (const DecodeError& e) {
            failure = DescribeFailure(e, "morvik::net::Envelope", "WebSocket::RecvString");
        } catch (const std::exception& e) {
            failure = DescribeFailure(e, "morvik::net::CMenuSvLink",
                                      "handler of \"" + std::string(CommandOf(m_lastLine)) + "\"");
        } catch (...) {
            failure = FailureInfo{"unknown exception", "morvik::net::CMenuSvLink", "", ""};
        }
        if (failure) {
            // The failed message is lost; what its handler did before the failure stays done.
            ReportFailure(*failure);
            co_await engine::NextFrame{};
            continue;
        }
        // The message after an item list (normally "PurchaseDone") completes a purchase: same frame.
        if (sameFrame)
            continue;
        if (auto error = SocketError()) {
            // A failed connect has had its line already.
            if (!outcome)
                LogLinkFailure(kLink, "receive", *error);
            GiveUpLink();
            break;
        }
        co_await engine::NextFrame{};
    }
    // The watchdog belongs to this connection, which is over.
    StopRoutine(m_firstAnswer);
    if (w)
        w->Close();
}

bool CMenuSvLink::ReceiveOne() {
    if (!w)
        return false;
    auto text = w->RecvString();
    if (!text)
        return false;
    m_answered = true;
    m_lastLine = std::move(*text);
    MessageLine line(m_lastLine);
    engine::Log::Info(IsCredentialCommand(line.command()) ? "Received: " + line.command()
                                                          : ReceivedLogForm(m_lastLine));
    HandleLine(line);
    return line.command() == kItemList;
}

void CMenuSvLink::HandleLine(const MessageLine& line) {
    // The commands the link handles itself; each says whether the line goes on to the dispatch table.
    struct Own {
        std::string_view command;
        bool (CMenuSvLink::*handle)(const MessageLine&);
    };
    static constexpr std::array<Own, 2> kOwn = {{
        {"Pong", &CMenuSvLink::OnPong},
        {"Logination", &CMenuSvLink::OnLogination},
    }};
    for (const auto& own : kOwn)
        if (own.command == line.command() && !(this->*own.handle)(line))
            return;
    if (auto* s = seams.Get())
        s->Dispatch(*this, line);
}

bool CMenuSvLink::OnPong(const MessageLine&) {
    i_connection = 0;
    return false;
}

bool CMenuSvLink::OnLogination(const MessageLine& line) {
    if (line.Item(1) != "1")
        return true;
    // A login that arrives while a registration runs is ignored entirely.
    if (auto* s = seams.Get(); s && s->IsRegistrationInProgress())
        return false;
    StartKeepAlive();
    return true;
}

void CMenuSvLink::StartKeepAlive() {
    // One keep-alive per link: a second login in the same scene keeps the running one.
    if (m_keepAliveRunning)
        return;
    m_keepAliveRunning = true;
    if (!StartRoutine(CheckConnection()))
        m_keepAliveRunning = false;
}

engine::Routine CMenuSvLink::CheckConnection() {
    while (isConnected) {
        if (i_connection < kMaxUnansweredPings) {
            Ping();
            ++i_connection;
            co_await engine::WaitSeconds{kPingIntervalSeconds};
            continue;
        }
        co_await engine::NextFrame{};
        shouldBeRunning = false;
        LogLinkFailure(kLink, "keep-alive", std::to_string(kMaxUnansweredPings) + " pings without a Pong");
        DeclareLost();
        // The panel stays up until the player acts on it, and nothing reconnects here.
        break;
    }
    m_keepAliveRunning = false;
}

void CMenuSvLink::GiveUpLink() {
    // While the match scene loads, the menu's panel would show over it.
    if (auto* s = seams.Get(); s && !s->IsLoadingGameScene()) {
        s->HideConnecting();
        DeclareLost();
    }
}

void CMenuSvLink::DeclareLost() {
    // Once per link: a socket error and the keep-alive's unanswered pings may both notice the loss.
    if (m_lossDeclared)
        return;
    m_lossDeclared = true;
    if (auto* s = seams.Get())
        s->ShowLostConnection();
}

void CMenuSvLink::ReportFailure(const FailureInfo& failure) {
    if (!m_reports.Admit(engine::Time::time(), kLink))
        return;
    auto texts =
        net::ClientErrorReport::Build(m_lastLine, failure, IpPort::market, engine::Application::version());
    engine::Log::Error("CATCH : " + texts.cmd + texts.msg + texts.deviceInfo);
    ClientErrorReport(texts.cmd, texts.msg, texts.deviceInfo);
}

} // namespace morvik::net
