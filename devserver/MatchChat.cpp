/*
 * Passes chat, whispers and voice messages between seats. Msg and Voice check the content and ask
 * MaySpeak, then Say and SpeakVoice build one line and send it to the seats for which Hears is
 * true. Whisper goes around both rules with its own conditions and reaches a single seat. MaySpeak
 * and Hears must be changed together, or a message could be taken that reaches nobody.
 */
#include <utility> // before Asio: Boost 1.74's awaitable.hpp uses std::exchange without it

#include "devserver/Match.h"

#include "platform/Crypto.h"
#include "platform/Utf.h"

namespace morvik::devserver {

namespace {

using std::to_string;

constexpr size_t kMaxChatLength = 200;        // text units of one chat line
// Base64 holds three bytes in four characters, so this allows at most 786432 bytes of decoded
// sound.
constexpr size_t kMaxVoiceText = 1024 * 1024; // Base64 characters of one voice message
constexpr int32_t kMinVoiceSeconds = 1;
constexpr int32_t kMaxVoiceSeconds = 10;
constexpr int32_t kVoicesPerPhase = 3;
constexpr std::string_view kVoiceSpeed = "100"; // speed and pitch times 100
constexpr std::string_view kVoicePitch = "100";
constexpr std::string_view kOwnVoice = "-1"; // the sender's acknowledgement

} // namespace

bool Match::Hears(size_t listener, size_t speaker) const {
    const Seat& from = m_seats[speaker];
    const Seat& to = m_seats[listener];
    if (m_phase == Phase::kEnd)
        return true;
    // Tested before the night rule: otherwise a dead mafia member could still talk to the living
    // mafia at night. The end phase comes earlier still, since by then the dead and the living
    // hear each other.
    if (!from.alive)
        return !to.alive;
    if (m_phase == Phase::kNight)
        return to.alive && from.role->team == Team::Mafia && to.role->team == Team::Mafia;
    return true;
}

// False just for a living player outside the mafia at night, the one speaker for whom Hears finds
// no listener.
bool Match::MaySpeak(size_t seat) const {
    const Seat& from = m_seats[seat];
    return m_phase == Phase::kEnd || !from.alive || m_phase != Phase::kNight ||
           from.role->team == Team::Mafia;
}

// Speakers get their own line back, because Hears is true for a seat and itself whenever it may
// speak.
void Match::Say(size_t seat, const std::string& text) {
    const Seat& from = m_seats[seat];
    const bool dead = !from.alive && m_phase != Phase::kEnd;
    const std::string line = net::Join(dead ? "DeadMSG" : "MSG", {from.name, text, to_string(from.userId)});
    SendWhere(line, [&](size_t listener) { return Hears(listener, seat); });
}

std::string Match::Msg(Seat& seat, const net::MessageLine& line) {
    const size_t self = IndexOf(seat);
    const std::string text = net::TT(line.Item(1));
    if (text.empty())
        return "an empty chat line";
    if (platform::Utf16Length(text) > kMaxChatLength)
        return "a chat line of " + to_string(platform::Utf16Length(text)) + " text units";
    if (!MaySpeak(self))
        return "chat while nobody may hear";
    Say(self, text);
    return {};
}

// Only the target is sent the line; the sender gets no copy. The dead cannot whisper, not even in
// the end phase.
std::string Match::Whisper(Seat& seat, const net::MessageLine& line) {
    const size_t self = IndexOf(seat);
    const auto target = TargetSeat(line, 1);
    if (!target)
        return "a whisper to a player who is not seated";
    const std::string text = net::TT(line.Item(2));
    if (text.empty() || platform::Utf16Length(text) > kMaxChatLength)
        return "a whisper empty or too long";
    if (!seat.alive || !m_seats[*target].alive || *target == self || m_phase == Phase::kNight)
        return "a whisper by or to a player who cannot take it, or at night";
    SendTo(*target, net::Join("NewWhisper", {seat.name, text, to_string(seat.userId)}));
    return {};
}

void Match::SpeakVoice(size_t seat, const std::string& clip, int32_t seconds) {
    Seat& from = m_seats[seat];
    // Counted here, after the checks in Voice, so a refused message uses up none of the phase's
    // three.
    ++from.voices;
    const bool dead = !from.alive && m_phase != Phase::kEnd;
    const std::string_view command = dead ? "VoiceDeadMSG" : "VoiceMSG";
    const std::string length = to_string(seconds);
    const std::string user = to_string(from.userId);
    const std::string line = net::Join(
        command, {from.name, clip, length, user, std::string(kVoiceSpeed), std::string(kVoicePitch)});
    // The sender is left out and gets "-1" in place of the clip, which spares sending up to a
    // megabyte back.
    SendWhere(line, [&](size_t listener) { return listener != seat && Hears(listener, seat); });
    SendTo(seat, net::Join(command, {from.name, std::string(kOwnVoice), length, user,
                                     std::string(kVoiceSpeed), std::string(kVoicePitch)}));
}

std::string Match::Voice(Seat& seat, const net::MessageLine& line) {
    const size_t self = IndexOf(seat);
    const std::string& clip = line.Item(1);
    const int32_t seconds = line.Int(2);
    if (clip.size() > kMaxVoiceText)
        return "a voice message of " + to_string(clip.size()) + " bytes";
    if (seconds < kMinVoiceSeconds || seconds > kMaxVoiceSeconds)
        return "a voice message of " + to_string(seconds) + " seconds";
    if (seat.voices >= kVoicesPerPhase)
        return "more voice messages than a phase allows";
    if (!MaySpeak(self))
        return "voice while nobody may hear";
    // The decoded bytes are dropped, as the clip is passed on in the Base64 it came in. Decoding
    // comes last so that the cheap tests have already bounded its size.
    if (!platform::Crypto::Base64Decode(clip))
        return "a voice message that is not Base64";
    SpeakVoice(self, clip, seconds);
    return {};
}

// Announces the same constants that Voice enforces, so the limits a player is told and those
// applied cannot drift apart.
void Match::SendVoiceParameters(Human& human) {
    Deliver(human,
            net::Join("VoiceParameters", {"1", to_string(kMinVoiceSeconds), to_string(kMaxVoiceSeconds),
                                          to_string(kVoicesPerPhase), std::string(kVoicePitch)}));
}

} // namespace morvik::devserver
