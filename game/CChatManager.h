#pragma once
// CChatManager: the match chat: the scrolling list of text lines and voice bubbles, the mute list, the
// collapsible panel, sending text (with its cool-down and character filter) and push-to-talk voice
// messages (captured from the microphone, encoded to MP3 off the main thread, sent as Base64).
//
// The widgets come from resources/screens/match/chat.json (game/ChatWidgets); without them (a test of
// the link alone) the chat still keeps its lines and rules and only shows nothing.

#include "engine/Animator.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RowPool.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ChatWorker.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace morvik::net {
class CSvLink;
}

namespace morvik::game {

class C_VoiceMessage;

// One text line as it came, kept for reports (the text with line feeds already replaced).
struct ChatLine {
    std::string text;
    std::string sender;
    std::string mode;
    std::string userID;
    bool operator==(const ChatLine&) const = default;
};

// One received voice message, its speed already made safe.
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

    static constexpr std::string_view kCoolDownNotice = "زیادی سریع پیام نفرستید!";
    static constexpr std::string_view kWaitNotice = "لطفا صبر کنید.";
    static constexpr std::string_view kPlaceholder = "برای چت کردن کلیک کنید...";
    static constexpr double kPressHoldSeconds = 0.25;
    static constexpr double kEmojiPauseSeconds = 3;
    // The server's answer to a sent voice message may never come; the send button is not held for good.
    static constexpr double kVoiceAckTimeoutSeconds = 15;
    // Received voice: at most this much Base64 text and this many seconds.
    static constexpr size_t kMaxVoiceBase64 = 4 * 1024 * 1024;
    static constexpr int32_t kMaxVoiceSeconds = 120;
    static constexpr int kVoiceFrequency = 44100;
    static constexpr double kVoiceHelpSeconds = 2;
    // A chat line's report button, when its row has one.
    static constexpr std::string_view kReportButton = "butt_reportMSG";

    // ---- Scene references (game/ChatWidgets binds them) ----
    engine::Handle<engine::GameObject> tr_chats;
    engine::Handle<engine::ui::ScrollRect> ChatScrollRect;
    engine::Handle<engine::ui::InputField> ans;
    engine::Handle<engine::ui::Text> placeHolder;
    engine::Handle<engine::ui::CanvasGroup> cv; // the chat controls
    engine::ui::RowPool obj_Chat;
    engine::ui::RowPool obj_EmojChat;
    engine::ui::RowPool obj_VoiceNormal;
    engine::ui::RowPool obj_VoiceDead;
    engine::ui::RowPool obj_VoiceWhisper;
    engine::Handle<engine::Animator> Anim_ChatBox, anim_bb, an_SendButton, an_voiceHelp, an_voiceDelete,
        an_recordingBar;
    engine::Handle<engine::GameObject> obj_deleteZone, obj_recordingBar, obj_voicePending;
    // Shows the minimum-length or the per-phase notice for a while.
    engine::Handle<engine::ui::Text> txt_voiceHelp;
    engine::Handle<engine::AudioSource> musicPlayer;
    engine::Handle<engine::AudioSource> voiceSource;
    // The match screen's whisper bar: while it is shown, sends go to sendWhisper (text, is text).
    engine::Handle<engine::GameObject> obj_whisper;
    std::function<void(const std::string& text, bool isText)> sendWhisper;

    // ---- Lines ----
    std::vector<ChatLine> lines;
    std::vector<std::string> muted_players;
    std::string lastSender = "\x01";
    bool isScrolling = false;

    // ---- Panel and typing ----
    bool isExpandedNow = false;
    bool isMovedUp = false;
    bool isTyping = false;
    bool hasGameEnded = false;

    // ---- Sending text ----
    float chatCoolDownTime = 3;
    bool chatCoolingDown = false;
    float coolDownTime = 0;
    bool canSendEmoji = true;
    double firstErrorTime = 0;

    // ---- Voice settings (VoiceParameters) ----
    bool isVoiceEnabled = false;
    std::string sendButtonTrigger = "voice"; // the send button's look: "voice" or "chat"
    int32_t minimumVoiceLength = 0;
    float duration = 0;
    int32_t voiceCountLimit = 0;
    int32_t voicesThisPhase = 0;
    float voicePitch = 1;
    std::string txt_voiceMinError;
    std::string txt_voiceLimitError;

    // ---- Recording ----
    bool hasMicrophonePermission = true;
    bool isSendDown = false;
    bool isRecording = false;
    bool voiceMinimumReached = false;
    bool isGoingToCancel = false;
    bool isSendingVoice = false;
    float lastVoiceDuration = 0;
    std::string currentVoiceString;
    bool isEncoding = false;

    // ---- Received voice ----
    std::vector<VoiceLine> voices;
    std::vector<engine::Handle<C_VoiceMessage>> voiceMessages;
    int32_t voiceCounter = 0;
    engine::Handle<C_VoiceMessage> currentVoiceMessage;

    // ---- Called by other parts ----
    void AddMessege(std::string text, std::string sender, std::string mode, std::string userID = {});
    void AddVoiceMessage(VoiceLine voice);
    void SetPitch(float value);
    void ChatDown();
    void GameOver();
    // A phase began: the voice count starts again and a voice still waiting for its answer is let go.
    void NewPhase();
    // Sets the send button's look ("voice" or "chat").
    void SetSendLook(std::string_view trigger);
    void Mute(std::string name);
    void Unmute(std::string_view name);
    bool IsMuted(std::string_view name) const;

    // ---- Bound to controls ----
    void TheClick();
    void ExpandToggle();
    void OnFieldSelect();
    void OnInputValueChanged(const std::string& text);
    void OnSendClicked();
    void SendEmoji(int i);
    void OnSendPointerDown();
    void OnSendPointerUp();
    void OnDeleteVoiceEnter();
    void OnDeleteVoiceExit();
    void SendVoiceMessage();
    void CancelSendingVoice();

    // ---- For the bubbles ----
    // Plays bubble `number` unless it was played already; nothing when there is none.
    void PlayNext(int32_t number);
    void SetMusicVolume(float volume);
    ChatWorker& worker() { return *m_worker; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    net::CSvLink* Link() const;
    void Trigger(engine::Handle<engine::Animator>& animator, std::string_view trigger);
    // `text` is the line as it came, what a report of the line sends.
    void ShowLine(const std::string& shown, const std::string& userID, engine::ui::RowPool& pool,
                  const std::string& text);
    void ScrollToEndUnlessReading(bool wasScrolling);
    void SendText(const std::string& text, bool isText);
    void OnVoiceSent();
    engine::Routine CoolDown();
    engine::Routine EmojiPause();
    engine::Routine PressHold(uint64_t press);
    engine::Routine RecordSequence(uint64_t take);
    engine::Routine MinimumCounter(uint64_t take);
    engine::Routine VoiceAckTimeout(uint64_t send);
    void ShowVoiceHelp(std::string_view trigger, const std::string& notice);
    void RefreshVoiceWidgets();
    void StartRecording();
    // Ends the capture; with `encode` the take goes to the worker and becomes currentVoiceString.
    void StopRecording(bool encode);

    std::unique_ptr<engine::AudioClip> m_recording;
    bool m_recordRunning = false;
    uint64_t m_press = 0;
    uint64_t m_take = 0;
    uint64_t m_send = 0;
    double m_helpUntil = -1;
    std::unique_ptr<ChatWorker> m_worker;
};

} // namespace morvik::game
