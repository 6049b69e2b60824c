/*
 * Binds the chat screen's parts by path into a ChatWidgets and then connects them to the chat.
 * LoadChat drives both steps: BindChat collects pointers and row pools, and ApplyTo turns the
 * pointers into handles, adds animators and the voice player, and hooks up the listeners.
 * AttachVoiceBubble does the like for a single bubble row, using the same part paths that BindChat
 * has tried on the templates.
 */
#include "game/ChatWidgets.h"

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenLoad.h"
#include "game/CChatManager.h"
#include "game/C_VoiceMessage.h"
#include "game/ChatSendButton.h"

#include <string>

namespace morvik::game {

using engine::GameObject;
using engine::Handle;
using engine::ui::Button;
using engine::ui::Text;

namespace {

// Parent path of the row templates; InList puts it before a template's name.
constexpr std::string_view kList = "ChatBox/ChatScrollRect/Viewport/Content";

// The parts of a bubble, below its row.
constexpr std::string_view kPlayButton = "butt_play";
constexpr std::string_view kPlayIcon = "butt_play/img_play";
constexpr std::string_view kStopIcon = "butt_play/img_stop";
constexpr std::string_view kSender = "txt_sender";
constexpr std::string_view kSeconds = "txt_seconds";
constexpr std::string_view kBars = "Bars";

// These names have to match the voice pools bound in BindChat. The three templates share one inner
// layout, so a single loop can bind the parts of each.
constexpr std::array<std::string_view, 3> kBubbles = {"obj_VoiceNormal", "obj_VoiceDead", "obj_VoiceWhisper"};

std::string InList(std::string_view name) {
    return std::string(kList) + "/" + std::string(name);
}

// Reuses the object's animator or adds one with an empty graph, so the caller gets a reference
// either way.
engine::Animator& AnimatorOn(GameObject& object) {
    if (auto* animator = object.GetComponent<engine::Animator>())
        return *animator;
    return object.AddComponent<engine::Animator>(engine::AnimatorGraph{});
}

} // namespace

ChatWidgets BindChat(engine::ui::LayoutBinder& binder) {
    ChatWidgets w;
    w.ChatBox = binder.Bind<GameObject>("ChatBox");
    w.Controls = binder.Bind<GameObject>("ChatBox/Controls");
    w.cv = binder.Bind<engine::ui::CanvasGroup>("ChatBox/Controls");
    w.ChatScrollRect = binder.Bind<engine::ui::ScrollRect>("ChatBox/ChatScrollRect");
    w.tr_chats = binder.Bind<GameObject>(kList);
    w.obj_Chat = binder.Pool(InList("obj_Chat"));
    w.obj_EmojChat = binder.Pool(InList("obj_EmojChat"));
    w.obj_VoiceNormal = binder.Pool(InList("obj_VoiceNormal"));
    w.obj_VoiceDead = binder.Pool(InList("obj_VoiceDead"));
    w.obj_VoiceWhisper = binder.Pool(InList("obj_VoiceWhisper"));
    // The returned pointers are dropped on purpose: binding here makes the binder note a template
    // without its text while the screen loads, before a row is made from it.
    binder.Bind<Text>(InList("obj_Chat"));
    binder.Bind<Text>(InList("obj_EmojChat"));
    // The same check for each bubble's parts. AttachVoiceBubble looks them up again in the actual
    // row, as these pointers belong to the template.
    for (auto bubble : kBubbles) {
        const std::string row = InList(bubble);
        binder.Bind<Button>(row + "/" + std::string(kPlayButton));
        binder.Bind<GameObject>(row + "/" + std::string(kPlayIcon));
        binder.Bind<GameObject>(row + "/" + std::string(kStopIcon));
        binder.Bind<Text>(row + "/" + std::string(kSender));
        binder.Bind<Text>(row + "/" + std::string(kSeconds));
        binder.Bind<GameObject>(row + "/" + std::string(kBars));
    }
    w.ans = binder.Bind<engine::ui::InputField>("ChatBox/Controls/ans");
    w.placeHolder = binder.Bind<Text>("ChatBox/Controls/ans/placeHolder");
    w.butt_chatArea = binder.Bind<Button>("ChatBox/butt_chatArea");
    w.butt_send = binder.Bind<Button>("ChatBox/Controls/butt_send");
    // The names run from butt_emoji_0 to butt_emoji_3, and the index is also the number later
    // given to SendEmoji.
    for (int i = 0; i < kChatEmojiButtons; ++i)
        w.emoji[static_cast<size_t>(i)] =
            binder.Bind<Button>("ChatBox/Controls/Emoji/butt_emoji_" + std::to_string(i));
    w.obj_deleteZone = binder.Bind<GameObject>("ChatBox/obj_deleteZone");
    w.obj_recordingBar = binder.Bind<GameObject>("ChatBox/obj_recordingBar");
    w.obj_voicePending = binder.Bind<GameObject>("ChatBox/obj_voicePending");
    w.butt_sendVoice = binder.Bind<Button>("ChatBox/obj_voicePending/butt_sendVoice");
    w.butt_cancelVoice = binder.Bind<Button>("ChatBox/obj_voicePending/butt_cancelVoice");
    w.txt_voiceHelp = binder.Bind<Text>("ChatBox/txt_voiceHelp");
    return w;
}

// Run this once for each loaded screen: a second call would add the listeners, the voice player
// and the send button's component again. The listeners hold the chat by reference, so none may run
// once it is gone.
void ChatWidgets::ApplyTo(CChatManager& chat) const {
    chat.tr_chats = Handle<GameObject>(tr_chats);
    chat.ChatScrollRect = Handle<engine::ui::ScrollRect>(ChatScrollRect);
    chat.obj_Chat = obj_Chat;
    chat.obj_EmojChat = obj_EmojChat;
    chat.obj_VoiceNormal = obj_VoiceNormal;
    chat.obj_VoiceDead = obj_VoiceDead;
    chat.obj_VoiceWhisper = obj_VoiceWhisper;
    chat.ans = Handle<engine::ui::InputField>(ans);
    chat.placeHolder = Handle<Text>(placeHolder);
    chat.cv = Handle<engine::ui::CanvasGroup>(cv);
    chat.obj_deleteZone = Handle<GameObject>(obj_deleteZone);
    chat.obj_recordingBar = Handle<GameObject>(obj_recordingBar);
    chat.obj_voicePending = Handle<GameObject>(obj_voicePending);
    chat.txt_voiceHelp = Handle<Text>(txt_voiceHelp);
    // From here on each part is tested by itself, so a missing widget costs only its own wiring.
    if (ChatBox)
        chat.Anim_ChatBox = Handle<engine::Animator>(AnimatorOn(*ChatBox));
    if (Controls)
        chat.anim_bb = Handle<engine::Animator>(AnimatorOn(*Controls));
    if (obj_deleteZone)
        chat.an_voiceDelete = Handle<engine::Animator>(AnimatorOn(*obj_deleteZone));
    if (obj_recordingBar)
        chat.an_recordingBar = Handle<engine::Animator>(AnimatorOn(*obj_recordingBar));
    if (txt_voiceHelp)
        chat.an_voiceHelp = Handle<engine::Animator>(AnimatorOn(txt_voiceHelp->gameObject()));
    if (ChatScrollRect) {
        // The voice player lives with the list, so it ends with the chat.
        auto& voice = ChatScrollRect->gameObject().AddComponent<engine::AudioSource>();
        // The player stays silent until a bubble starts it.
        voice.SetPlayOnAwake(false);
        chat.voiceSource = Handle<engine::AudioSource>(voice);
    }
    if (ans) {
        ans->onValueChanged.AddListener(chat,
                                        [&chat](const std::string& text) { chat.OnInputValueChanged(text); });
    }
    if (butt_chatArea)
        butt_chatArea->onClick.AddListener(chat, [&chat] { chat.TheClick(); });
    if (butt_send) {
        chat.an_SendButton = Handle<engine::Animator>(AnimatorOn(butt_send->gameObject()));
        // A click sends only while the player is typing or after the game has ended. At other
        // times it does nothing, and the button's press and release, handled by the ChatSendButton
        // added below, drive the recording.
        butt_send->onClick.AddListener(chat, [&chat] {
            if (chat.isTyping || chat.hasGameEnded)
                chat.OnSendClicked();
        });
        butt_send->gameObject().AddComponent<ChatSendButton>().chat = Handle<CChatManager>(chat);
    }
    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (int i = 0; i < kChatEmojiButtons; ++i)
        if (auto* button = emoji[static_cast<size_t>(i)])
            button->onClick.AddListener(chat, [&chat, i] { chat.SendEmoji(i); });
    if (butt_sendVoice)
        butt_sendVoice->onClick.AddListener(chat, [&chat] { chat.SendVoiceMessage(); });
    if (butt_cancelVoice)
        butt_cancelVoice->onClick.AddListener(chat, [&chat] { chat.CancelSendingVoice(); });
}

void LoadChat(GameObject& parent, CChatManager& chat) {
    auto loaded = engine::ui::LoadScreen<ChatWidgets>(kChatScreen, parent, BindChat);
    // Without a tree the chat is left as it was, with no handle replaced and no listener added.
    if (loaded.tree)
        loaded.widgets.ApplyTo(chat);
}

// Meant for a freshly made row: a second call would add another component and another click
// listener.
C_VoiceMessage* AttachVoiceBubble(GameObject& row) {
    GameObject* playButton = row.Find(kPlayButton);
    GameObject* bars = row.Find(kBars);
    // Tested before the component is added, so a row that is turned down stays unchanged. The
    // sender and seconds texts are optional.
    if (!playButton || !bars)
        return nullptr;
    auto& bubble = row.AddComponent<C_VoiceMessage>();
    bubble.playObj = Handle<GameObject>(row.Find(kPlayIcon));
    bubble.stopObj = Handle<GameObject>(row.Find(kStopIcon));
    if (auto* sender = row.Find(kSender))
        bubble.sender = Handle<Text>(sender->GetComponent<Text>());
    if (auto* seconds = row.Find(kSeconds))
        bubble.txt_seconds = Handle<Text>(seconds->GetComponent<Text>());
    // Both lists grow together, so one index means the same bar in each. A child that lacks one of
    // the two components still takes its place in both, which keeps the later bars in step.
    for (const auto& bar : bars->children()) {
        bubble.r_visualizers.emplace_back(bar->GetComponent<engine::ui::RectTransform>());
        bubble.img_visualizers.emplace_back(bar->GetComponent<engine::ui::Image>());
    }
    // The bubble is returned even when the play object carries no Button; it then has no click to
    // start it.
    if (auto* button = playButton->GetComponent<Button>())
        button->onClick.AddListener(bubble, [&bubble] { bubble.Play(); });
    return &bubble;
}

} // namespace morvik::game
