// The rows of the game link's table for chat and voice: one handler On<command> each.
#include "game/GameRowSupport.h"
#include "game/GameRows.h"

namespace morvik::game::rows::chat {

// A chat line that fails to go in is dropped alone.
void AddLines(const std::vector<WrappedLine>& lines, const std::string& sender, const std::string& userID) {
    auto& chat = Chat();
    for (const auto& l : lines) {
        try {
            chat.AddMessege(l.text, sender, l.mode, userID);
        } catch (const std::exception&) {
        }
    }
}

// Items 1, 2 and 3 are sender, text and user ID. The text is cut into lines that each bring their
// own mode, so one message can add several entries under the same sender.
void OnMSG(CSvLink&, const MessageLine& line) {
    const auto& userID = line.Item(3);
    AddLines(WrapChat(line.Item(2)), line.Item(1), userID);
}
void OnDeadMSG(CSvLink&, const MessageLine& line) {
    const auto& userID = line.Item(3);
    AddLines(SplitDeadChat(line.Item(2)), line.Item(1), userID);
}
// The text goes in whole as a single entry, and an exception from it reaches the caller, unlike in
// AddLines.
void OnNewWhisper(CSvLink&, const MessageLine& line) {
    const auto& userID = line.Item(3);
    Chat().AddMessege(line.Item(2), line.Item(1), "WHISPER", userID);
}
void OnServerMSG(CSvLink&, const MessageLine& line) {
    Chat().AddMessege(line.Item(1), "", "SERVER");
}
// Item 2 is the colour: the CUSTOM format reads it from the sender's place.
void OnCustomServerMSG(CSvLink&, const MessageLine& line) {
    Chat().AddMessege(line.Item(1), line.Item(2), "CUSTOM");
}

// The items follow the field order of VoiceLine, not their order on the line. Items 5 and 6 arrive
// as whole hundredths, so 125 becomes 1.25.
void AddVoice(const MessageLine& line, std::string mode) {
    VoiceLine v{line.Item(2),
                line.Item(3),
                std::move(mode),
                line.Item(1),
                line.Item(4),
                static_cast<float>(line.Int(5)) / 100.0f,
                static_cast<float>(line.Int(6)) / 100.0f};
    Chat().AddVoiceMessage(std::move(v));
}
void OnVoiceMSG(CSvLink&, const MessageLine& line) {
    AddVoice(line, "NORMAL");
}
void OnVoiceDeadMSG(CSvLink&, const MessageLine& line) {
    AddVoice(line, "DEAD");
}
void OnVoiceWhisperMSG(CSvLink&, const MessageLine& line) {
    AddVoice(line, "WHISPER");
}
void OnVoiceParameters(CSvLink&, const MessageLine& line) {
    // Each value is read where it is used: a bad one leaves what came before it done.
    auto& chat = Chat();
    // Read first but stored only after items 2 and 3, so a bad number there leaves voice switched
    // as it was. Anything but exactly "1" means off.
    const bool enabled = line.Item(1) == "1";
    chat.minimumVoiceLength = line.Int(2);
    chat.duration = line.Int(3);
    chat.txt_voiceMinError = "براي فرستادن پيام صوتي، " + line.Item(2) + " ثانيه دکمه را نگه داريد.";
    chat.txt_voiceLimitError = "تنها " + line.Item(4) + " پیام صوتی میتوانید در هر فاز بفرستید!";
    chat.isVoiceEnabled = enabled;
    chat.SetSendLook(enabled ? "voice" : "chat");
    chat.voiceCountLimit = line.Int(4);
    // Also in hundredths: 100 is a pitch of 1.
    chat.SetPitch(static_cast<float>(line.Int(5)) / 100.0f);
}

} // namespace morvik::game::rows::chat
