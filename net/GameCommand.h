/*
 * Pairs each outgoing command with its text name, using the enumerator's value as the index into
 * the name table.
 */
#pragma once
// The commands the client sends to the game server, one row each, in the order of CSvLink's senders.

#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::net {

enum class GameCommand {
    Connect2Game,
    Reconnect,
    SetUserID,
    DCME,
    ClientErrorReport,
    Msg,
    Voice,
    SetName,
    SetUsername,
    SetLastWill,
    SetDeathNote,
    Vote,
    Judge,
    SetDayTarget,
    SetNightTarget,
    SetSecondNightTarget,
    SetGuessedRoleID,
    RevealMayor,
    StartWithBots,
    FriendRequest,
    FriendRequestWithID,
    UnFriend,
    Report,
    ReportWithID,
    ReportByClientID,
    ReportMsg,
    Whisper,
    GetProfileInfo,
    GetProfileInfoJson,
    Ping,
    // Not a command: its value, 30, is the number of enumerators before it and sizes the name
    // table, so it has to stay last.
    Count
};

// Positions must match the enumerators: two names swapped here would still compile, and each
// command would go out under the other's name.
inline constexpr std::array<std::string_view, static_cast<size_t>(GameCommand::Count)> kGameCommandNames = {
    "Connect2Game",
    "Reconnect",
    "SetUserID",
    "DCME",
    "ClientErrorReport",
    "Msg",
    "Voice",
    "SetName",
    "SetUsername",
    "SetLastWill",
    "SetDeathNote",
    "Vote",
    "Judge",
    "SetDayTarget",
    "SetNightTarget",
    "SetSecondNightTarget",
    "SetGuessedRoleID",
    "RevealMayor",
    "StartWithBots",
    "FriendRequest",
    "FriendRequestWithID",
    "UnFriend",
    "Report",
    "ReportWithID",
    "ReportByClientID",
    "ReportMsg",
    "Whisper",
    "GetProfileInfo",
    "GetProfileInfoJson",
    "Ping",
};
static_assert(kGameCommandNames.size() == static_cast<size_t>(GameCommand::Count));

// Judge has the value 12 and so yields the thirteenth name, "Judge". Count must not be passed: 30
// lies past the end, and the index is not checked at run time.
constexpr std::string_view NameOf(GameCommand command) {
    return kGameCommandNames[static_cast<size_t>(command)];
}

} // namespace morvik::net
