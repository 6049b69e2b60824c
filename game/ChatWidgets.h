#pragma once
// The chat panel's widgets (resources/screens/match/chat.json): the list and its row templates, the
// input field, the send button, the emoji row, the recording controls and the voice player, bound by
// path and wired to CChatManager. A voice bubble row gets its C_VoiceMessage when it is made. Null
// where binding failed; the binder holds the reason.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <array>
#include <string_view>

namespace morvik::game {

class CChatManager;
class C_VoiceMessage;

inline constexpr std::string_view kChatScreen = "match/chat";
inline constexpr int kChatEmojiButtons = 4;

struct ChatWidgets {
    engine::GameObject* ChatBox = nullptr;
    engine::GameObject* Controls = nullptr;
    engine::ui::CanvasGroup* cv = nullptr;
    engine::ui::ScrollRect* ChatScrollRect = nullptr;
    engine::GameObject* tr_chats = nullptr;
    engine::ui::RowPool obj_Chat, obj_EmojChat, obj_VoiceNormal, obj_VoiceDead, obj_VoiceWhisper;
    engine::ui::InputField* ans = nullptr;
    engine::ui::Text* placeHolder = nullptr;
    engine::ui::Button* butt_chatArea = nullptr;
    engine::ui::Button* butt_send = nullptr;
    std::array<engine::ui::Button*, kChatEmojiButtons> emoji{};
    engine::GameObject* obj_deleteZone = nullptr;
    engine::GameObject* obj_recordingBar = nullptr;
    engine::GameObject* obj_voicePending = nullptr;
    engine::ui::Button* butt_sendVoice = nullptr;
    engine::ui::Button* butt_cancelVoice = nullptr;
    engine::ui::Text* txt_voiceHelp = nullptr;

    void ApplyTo(CChatManager& chat) const;
};

ChatWidgets BindChat(engine::ui::LayoutBinder& binder);
// Builds the file as the last child of `parent` and wires it to the chat; logs what failed.
void LoadChat(engine::GameObject& parent, CChatManager& chat);
// A bubble row's component, its parts found below the row; null when the row lacks them.
C_VoiceMessage* AttachVoiceBubble(engine::GameObject& row);

} // namespace morvik::game
