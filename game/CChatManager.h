#pragma once
// CChatManager: the match chat's lines and voice messages, and the voice rules of this match.

#include "engine/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvik::game {

struct ChatLine {
    std::string text;
    std::string sender;
    std::string mode;
    std::string userID;
    bool operator==(const ChatLine&) const = default;
};

struct VoiceLine {
    std::string mp3;
    std::string length;
    std::string mode;
    std::string sender;
    std::string userID;
    float speed = 1;
    float pitch = 1;
};

class CChatManager final : public engine::Component {
public:
    static inline CChatManager* ChatManager = nullptr;

    std::vector<ChatLine> lines;
    std::vector<VoiceLine> voices;

    bool isVoiceEnabled = false;
    // Seconds between two sent texts.
    float chatCoolDownTime = 3;
    std::string sendButtonTrigger; // "voice" or "chat"
    int32_t minimumVoiceLength = 0;
    int32_t duration = 0;
    int32_t voiceCountLimit = 0;
    float pitch = 1;
    std::string txt_voiceMinError;
    std::string txt_voiceLimitError;

    void AddMessege(std::string text, std::string sender, std::string mode, std::string userID = {}) {
        lines.push_back({std::move(text), std::move(sender), std::move(mode), std::move(userID)});
    }
    void AddVoiceMessage(VoiceLine voice) { voices.push_back(std::move(voice)); }
    void SetPitch(float value) { pitch = value; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
