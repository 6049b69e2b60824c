#pragma once
// CSvLink: the match scene's link to the game server of one match. It connects (after 4 s, or at once
// when rejoining), sends the first lines, runs the receive loop that takes one message a frame, keeps
// the connection alive with "Ping", retries a connection that fails before its first message (three
// times, 1 s apart, then back to the menu) and shows the lost-connection panel for a later failure.
// It holds back part of a rejoining player's replay (ReplayGate), and sends a few error reports a second
// at most (ReportLimiter). Every command the game server is sent has its sender here.
//
// The link handles "Connected2Game", "Pong" and "SendingStoredMsgs" itself; every other command goes,
// after the replay gate's note, to the dispatch table through the seams. What the link does to the screen and
// the match managers goes through the scene's GameLinkSeams. Main thread only; the socket's own thread
// reaches nothing here.
//
// Sections: registration and connection; receive loop; keep-alive; senders.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "net/ConnectionRun.h"
#include "net/GameLinkSeams.h"
#include "net/GameSent.h"
#include "net/MessageLine.h"
#include "net/ReportLimiter.h"
#include "net/WebSocket.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::net {

class CSvLink : public engine::Component {
public:
    // The link of the current match scene; null when none is alive.
    static inline CSvLink* SvLink = nullptr;

    // ---- Set by the scene ----
    // The scene's seams, the dispatch of every received command the link does not handle itself among
    // them (GameLinkSeams::Dispatch).
    engine::Handle<GameLinkSeams> seams;

    // ---- State ----
    // The socket of the current attempt; a new one per attempt, none before the first.
    std::unique_ptr<WebSocket> w;
    // The receive loop runs while true.
    bool shouldBeRunning = true;
    // True from the end of an attempt's connect step until its routine ends; the keep-alive runs while
    // it is true.
    bool isConnected = false;
    // Retries made in this match scene; never reset.
    int32_t retryConnections = 0;
    // Pings sent since the last "Pong"; reset at every attempt.
    int32_t i_connection = 0;
    // The replay gate: true while the server replays stored messages.
    bool isStoredMsg = false;
    // A second night target list arrived during the replay.
    bool isTwoTargeted = false;

    // ---- Registration and connection ----
    // Stops the running connection routine and keep-alive and closes their socket, then starts
    // Connection(isReconnecting, delay). The match screen's rejoin action calls it with (true, 0).
    void StartConnection(bool isReconnecting, int32_t delay);
    // The cloud and the lost-connection panel, for a connection that is gone.
    void ShowConnectionLost();
    // What the current connection attempt keeps (check lists, stored judgements, last phase).
    ConnectionRun& run() { return m_run; }
    const ConnectionRun& run() const { return m_run; }

    // ---- Receive loop ----
    // What the receive loop does with one received line: the link's own commands, the replay gate, then
    // the seams' Dispatch. Public so that a host without a socket (the fuzz target) feeds lines the same way;
    // a failure throws to the caller, which stands in for the loop's guarded block.
    void HandleLine(const MessageLine& line);

    // ---- Senders ----
    void Connect2Game(int32_t id, std::string_view gameId);
    void Reconnect(int32_t id);
    void SendUserID(int32_t id);
    // Leaving the match: shows the lost-connection panel, hides the start-with-bots button and sends
    // "DCME"; nothing when the panel is shown already.
    void disconnect();
    // Ends the receive loop.
    void disconnect2();
    void ClientErrorReport(std::string_view cmd, std::string_view msg, std::string_view deviceInfo);
    void SendChat(std::string_view msg);
    void SendVoice(std::string_view mp3, int32_t duration);
    void SendName(std::string_view name);
    void SendUserName(std::string_view name);
    void SendWill(std::string_view will);
    void SendDeathNote(std::string_view dn);
    void Vote(int32_t id);
    void Judge(int32_t id);
    void SetDayTarget(int32_t id);
    void SetNightTarget(int32_t id);
    void SetNightTarget2(int32_t id);
    void SetGuessedRoleID(int32_t id);
    void RevealMayor();
    void StartWithBots();
    void SendFriendRequest(std::string_view username);
    void FriendRequestWithID(int32_t id);
    void UnFriend(int32_t id);
    void SendReport(std::string_view username, std::string_view detail);
    void ReportWithID(int32_t id, std::string_view detail);
    void ReportByServerID(int32_t id, std::string_view msg);
    void ReportMsg(int32_t id, std::string_view reason, std::string_view msg);
    void Whisper(int32_t id, std::string_view msg);
    void GetProfileInfo(std::string_view username);
    // With the profile's options.
    void GetProfileInfoWithID(int32_t id);
#ifndef NDEBUG
    // Developer tool: the text is the whole line, separators and all. Only in builds without NDEBUG, so
    // no release build can put an arbitrary line on the wire.
    void SendString(std::string_view str);
#endif

    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    enum class AttemptEnd { Retry, Over };

    engine::Routine Connection(bool isReconnecting, int32_t delay);
    // Creates the attempt's socket; returns why it cannot, empty when it could.
    std::string OpenSocket();
    void BeginSession();
    AttemptEnd GiveUp();
    void CloseSocket();

    // One received message, in the loop's guarded block: returns false when the queue was empty.
    bool ReceiveOne();
    void OnConnected2Game(const MessageLine& line);
    void OnPong(const MessageLine& line);
    void OnSendingStoredMsgs(const MessageLine& line);
    void ReportFailure(const std::exception* error, std::string source, std::string targetSite);

    engine::Routine CheckConnection();

    void Send(GameSent command, const std::vector<std::string>& fields = {});

    ConnectionRun m_run;
    engine::RoutineHandle m_connection;
    engine::RoutineHandle m_keepAlive;
    engine::RoutineHandle m_firstAnswer;
    // Bumped by StartConnection, so a routine that was replaced while it ran stops at its next check.
    uint64_t m_generation = 0;
    // Error reports, a few a second for the whole match scene.
    ReportLimiter m_reports;

    struct InlineRow;
    static const InlineRow kInline[];
};

} // namespace morvik::net
