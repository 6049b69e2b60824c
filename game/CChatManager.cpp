/*
 * Receives chat lines and voice messages, shows them as pooled rows, and sends text and emoji over
 * the link or the whisper callback and recordings over the link. A recording goes from a held send
 * button through StartRecording and StopRecording to the worker, whose Base64 result waits in
 * currentVoiceString for SendVoiceMessage. Routines and worker callbacks can finish after the
 * state they began in has passed, so presses, takes and sends are numbered and a late one compares
 * its number before acting. Widgets are reached through handles that may be empty; the rules still
 * run then.
 */
#include "game/CChatManager.h"

#include "engine/Log.h"
#include "engine/Microphone.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/C_ReportMSG.h"
#include "game/C_VoiceMessage.h"
#include "game/ChatLineFormat.h"
#include "game/ChatTextFilter.h"
#include "game/ChatWidgets.h"
#include "game/MatchSingleton.h"
#include "net/CSvLink.h"
#include "net/MessageLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace morvik::game {

using engine::Handle;

namespace {

// Scroll position 0 is the end of the list; above this fraction the player counts as reading older
// lines and is not pulled down.
constexpr float kScrolledAway = 0.07f;
constexpr double kEmojiNoticeGap = 2;
// A voice line whose mp3 field holds this carries no audio: it acknowledges our own sent message.
constexpr std::string_view kVoiceAck = "-1";
constexpr std::string_view kMicrophone = "";

std::string ReplaceLineFeeds(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "    ";
        else
            out += c;
    }
    return out;
}

} // namespace

void CChatManager::Awake() {
    if (!ClaimMatchSingleton(this, ChatManager, "CChatManager"))
        return;
    m_worker = std::make_unique<ChatWorker>();
}

void CChatManager::OnDestroy() {
    if (m_recordRunning)
        engine::Microphone::End(kMicrophone);
    m_recording.reset();
    m_worker.reset();
    ReleaseMatchSingleton(this, ChatManager);
}

net::CSvLink* CChatManager::Link() const {
    return net::CSvLink::SvLink;
}

void CChatManager::Trigger(Handle<engine::Animator>& animator, std::string_view trigger) {
    if (auto* a = animator.Get())
        a->SetTrigger(trigger);
}

// ---- Lines ----

bool CChatManager::IsMuted(std::string_view name) const {
    return std::find(muted_players.begin(), muted_players.end(), name) != muted_players.end();
}

void CChatManager::Mute(std::string name) {
    if (!IsMuted(name))
        muted_players.push_back(std::move(name));
}

void CChatManager::Unmute(std::string_view name) {
    std::erase(muted_players, name);
}

// Fills one pooled row. `shown` is the formatted line, while `text` goes to the report component
// unformatted.
void CChatManager::ShowLine(const std::string& shown, const std::string& userID, engine::ui::RowPool& pool,
                            const std::string& text) {
    engine::GameObject* row = pool.Append();
    if (!row)
        return;
    if (!userID.empty())
        row->SetName(userID);
    if (auto* label = row->GetComponent<engine::ui::Text>())
        label->SetText(shown);
    // The line's report button: the row's name is the sender's user id.
    auto* report = row->GetComponent<C_ReportMSG>();
    if (!report)
        report = &row->AddComponent<C_ReportMSG>();
    report->msg1text = text;
    report->id = engine::Handle<engine::GameObject>(*row);
    auto* buttonObject = row->Find(kReportButton);
    // A line without a sender (the server's) has no one to report; its row may still carry an old id.
    if (buttonObject)
        buttonObject->SetActive(!userID.empty());
    if (auto* button = buttonObject ? buttonObject->GetComponent<engine::ui::Button>() : nullptr) {
        // A row can come back from the pool with its old listener, and without this one click
        // would report more than once.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*report, [report] { report->Report(); });
    }
}

void CChatManager::ScrollToEndUnlessReading(bool wasScrolling) {
    isScrolling = wasScrolling;
    auto* scroll = ChatScrollRect.Get();
    if (!scroll)
        return;
    // The layout is brought up to date first so that position 0 means the end of the list with the
    // new row included.
    if (auto* rect = scroll->GetComponent<engine::ui::RectTransform>())
        if (auto* canvas = rect->rootCanvas())
            canvas->UpdateLayout();
    if (!wasScrolling)
        scroll->SetVerticalNormalizedPosition(0);
}

void CChatManager::AddMessege(std::string text, std::string sender, std::string mode, std::string userID) {
    if (IsMuted(sender))
        return;
    text = ReplaceLineFeeds(std::move(text));
    // Measured before rows are added, since new content changes the normalised position.
    const bool wasScrolling = ChatScrollRect && ChatScrollRect->verticalNormalizedPosition() > kScrolledAway;
    lines.push_back({text, sender, mode, userID});
    if (auto emoji = EmojiOf(mode, text)) {
        // An emoji takes two rows, name and picture. Two in a row from one sender give name,
        // picture, picture; a whisper repeats the name each time.
        const bool nameShown = mode != "WHISPER" && lastSender == sender;
        if (!nameShown)
            ShowLine(EmojiNameLine(mode, sender), userID, obj_Chat, text);
        ShowLine(EmojiLine(*emoji), userID, obj_EmojChat, text);
    } else {
        ShowLine(BuildChatLine(mode, text, sender), userID, obj_Chat, text);
    }
    lastSender = sender;
    ScrollToEndUnlessReading(wasScrolling);
}

// ---- Voice bubbles ----

void CChatManager::AddVoiceMessage(VoiceLine voice) {
    if (IsMuted(voice.sender))
        return;
    if (voice.mp3 == kVoiceAck) {
        OnVoiceSent();
        return;
    }
    if (voice.mp3.size() > kMaxVoiceBase64) {
        engine::Log::Warning("Chat: a voice message of " + std::to_string(voice.mp3.size()) +
                             " bytes is dropped");
        return;
    }
    // The server's seconds are shown and pace the bars: a bad or huge value is held to the range.
    int32_t seconds = 0;
    // Text that is no number, or one too big for 32 bits, leaves seconds at 0; "500" parses and is
    // then held to 120.
    std::from_chars(voice.length.data(), voice.length.data() + voice.length.size(), seconds);
    seconds = std::clamp(seconds, 0, kMaxVoiceSeconds);
    voice.speed = C_VoiceMessage::SafeSpeed(voice.speed);
    engine::ui::RowPool& pool = voice.mode == "NORMAL" ? obj_VoiceNormal
                                : voice.mode == "DEAD" ? obj_VoiceDead
                                                       : obj_VoiceWhisper;
    // Copied before the audio is moved into the bubble below, and kept even when no row can be
    // made.
    voices.push_back(voice);
    engine::GameObject* row = pool.Append();
    if (!row)
        return;
    // Apart from the sender's text lines, so a script reaches either kind by name.
    if (!voice.userID.empty())
        row->SetName("voice_" + voice.userID);
    C_VoiceMessage* bubble = AttachVoiceBubble(*row);
    if (!bubble)
        return;
    bubble->Init(*this, seconds, std::move(voice.mp3), " " + voice.sender + " :", voice.speed, voice.pitch,
                 voiceCounter);
    // The list and voiceCounter grow together, and only once a bubble exists, so the number given
    // to Init is the bubble's index here and PlayNext can look it up.
    voiceMessages.emplace_back(*bubble);
    ++voiceCounter;
}

void CChatManager::PlayNext(int32_t number) {
    if (number < 0 || number >= voiceCounter || static_cast<size_t>(number) >= voiceMessages.size())
        return;
    if (auto* next = voiceMessages[static_cast<size_t>(number)].Get(); next && !next->isPlayed)
        next->Play();
}

void CChatManager::SetPitch(float value) {
    // NaN fails every comparison, so it needs its own test; it, zero and negative values become
    // normal pitch.
    voicePitch = std::isnan(value) || value <= 0 ? 1.0f : value;
}

void CChatManager::SetMusicVolume(float volume) {
    if (auto* music = musicPlayer.Get())
        music->SetVolume(volume);
}

// ---- Panel ----

void CChatManager::TheClick() {
    if (!isExpandedNow && !isMovedUp && !hasGameEnded)
        ExpandToggle();
}

void CChatManager::ExpandToggle() {
    if (isExpandedNow) {
        isTyping = false;
        ChatDown();
        return;
    }
    isExpandedNow = true;
    Trigger(Anim_ChatBox, "chatup");
    if (placeHolder)
        placeHolder->SetText("");
}

void CChatManager::ChatDown() {
    if (!isExpandedNow)
        return;
    Trigger(Anim_ChatBox, "chatdown");
    Trigger(anim_bb, "bbdown");
    if (placeHolder)
        placeHolder->SetText(std::string(kPlaceholder));
    if (auto* field = ans.Get()) {
        field->SetTextWithoutNotify("");
        field->DeactivateInputField();
    }
    isExpandedNow = false;
    isMovedUp = false;
}

void CChatManager::OnFieldSelect() {
    if (!isExpandedNow)
        ExpandToggle();
    // Update calls this while the field has focus, so the flag keeps the raise triggers from
    // firing again each frame.
    if (!isMovedUp) {
        isMovedUp = true;
        Trigger(Anim_ChatBox, "keyup");
        Trigger(anim_bb, "bbup");
    }
}

void CChatManager::Update() {
    // The back key lowers a raised panel.
    auto* events = engine::ui::EventSystem::current();
    if (isExpandedNow && events && events->backPressedThisFrame())
        ChatDown();
    if (ans && ans->isFocused() && !isMovedUp)
        OnFieldSelect();
    RefreshVoiceWidgets();
}

void CChatManager::RefreshVoiceWidgets() {
    if (auto* zone = obj_deleteZone.Get())
        zone->SetActive(isRecording);
    if (auto* bar = obj_recordingBar.Get())
        bar->SetActive(isRecording);
    // Shown only while an encoded take waits for the player to send or drop it.
    if (auto* pending = obj_voicePending.Get())
        pending->SetActive(!currentVoiceString.empty() && !isSendingVoice && !isRecording);
    if (auto* help = txt_voiceHelp.Get())
        help->gameObject().SetActive(engine::Time::time() < m_helpUntil);
}

void CChatManager::ShowVoiceHelp(std::string_view trigger, const std::string& notice) {
    Trigger(an_voiceHelp, trigger);
    if (auto* help = txt_voiceHelp.Get())
        help->SetText(notice);
    // Update hides the notice once this time passes; a further notice before then starts the wait
    // again.
    m_helpUntil = engine::Time::time() + kVoiceHelpSeconds;
}

void CChatManager::GameOver() {
    hasGameEnded = true;
    if (auto* group = cv.Get())
        group->SetInteractable(false);
}

void CChatManager::NewPhase() {
    voicesThisPhase = 0;
    // OnVoiceSent also advances m_send, so the timeout of the abandoned send cannot end a later
    // one.
    if (isSendingVoice)
        OnVoiceSent();
}

void CChatManager::SetSendLook(std::string_view trigger) {
    sendButtonTrigger = std::string(trigger);
    Trigger(an_SendButton, trigger);
}

// ---- Sending text ----

void CChatManager::OnInputValueChanged(const std::string& text) {
    // Acts only when the field turns from empty to filled or back, so the button's trigger is not
    // fired for each character.
    if (!isTyping && !text.empty()) {
        isTyping = true;
        if (isVoiceEnabled)
            SetSendLook("chat");
    } else if (isTyping && text.empty()) {
        isTyping = false;
        if (isVoiceEnabled)
            SetSendLook("voice");
    }
}

engine::Routine CChatManager::CoolDown() {
    chatCoolingDown = true;
    coolDownTime = 0;
    // Counts in whole seconds, so a limit of 2.5 waits 3 seconds, and a limit of 3 also waits 3.
    while (coolDownTime < chatCoolDownTime) {
        co_await engine::WaitSeconds{1};
        coolDownTime += 1;
    }
    chatCoolingDown = false;
}

void CChatManager::SendText(const std::string& text, bool isText) {
    // Both the visible bar and a bound callback are needed; otherwise the text goes to the public
    // chat.
    if (obj_whisper && obj_whisper->activeInHierarchy() && sendWhisper) {
        sendWhisper(text, isText);
        return;
    }
    if (auto* link = Link())
        link->SendChat(text);
}

void CChatManager::OnSendClicked() {
    if (!isTyping && !hasGameEnded)
        return;
    if (chatCoolingDown) {
        AddMessege(std::string(kCoolDownNotice), "", "SERVER");
        return;
    }
    // The cool-down starts before the text is checked, so a press whose text turns out empty after
    // filtering also uses it up.
    if (chatCoolDownTime > 0)
        StartRoutine(CoolDown());
    const std::string typed = ans ? ans->text() : std::string();
    const std::string cleaned = net::TT(typed);
    if (cleaned.empty())
        return;
    if (auto* field = ans.Get())
        field->SetText("");
    const std::string text = FilterChatText(cleaned);
    if (text.empty())
        return;
    SendText(text, true);
    isTyping = false;
    SetSendLook("voice");
}

engine::Routine CChatManager::EmojiPause() {
    canSendEmoji = false;
    co_await engine::WaitSeconds{kEmojiPauseSeconds};
    canSendEmoji = true;
    firstErrorTime = engine::Time::time();
}

void CChatManager::SendEmoji(int i) {
    if (canSendEmoji) {
        SendText(":Emagix" + std::to_string(i), false);
        StartRoutine(EmojiPause());
        return;
    }
    if (engine::Time::time() - firstErrorTime > kEmojiNoticeGap)
        AddMessege(std::string(kWaitNotice), "", "GUILTY");
    // Each refused press moves this time on, so steady tapping stays quiet after the first notice:
    // refusals at 10 and 11.5 seconds show one.
    firstErrorTime = engine::Time::time();
}

// ---- Recording ----

void CChatManager::OnSendPointerDown() {
    if (isTyping)
        return;
    if (isSendingVoice || !isVoiceEnabled || !hasMicrophonePermission || hasGameEnded || isRecording)
        return;
    // Counts messages sent in this phase, not takes recorded, so a cancelled take costs nothing; a
    // limit of 0 refuses each press.
    if (voicesThisPhase >= voiceCountLimit) {
        ShowVoiceHelp("play2", txt_voiceLimitError);
        return;
    }
    if (auto* a = an_voiceDelete.Get())
        a->ResetTrigger("0");
    isSendDown = true;
    StartRoutine(PressHold(++m_press));
}

// Starts recording only if the same press is still held. Press at 0, release at 0.1, press again
// at 0.2: the first routine wakes at 0.25, sees a newer number and stops, and the second starts
// recording at 0.45.
engine::Routine CChatManager::PressHold(uint64_t press) {
    co_await engine::WaitSeconds{kPressHoldSeconds};
    if (isSendDown && press == m_press && !isRecording)
        StartRecording();
}

void CChatManager::StartRecording() {
    // The bubble restores the music when it stops, so it stops before the music is silenced.
    if (auto* playing = currentVoiceMessage.Get())
        playing->Stop();
    SetMusicVolume(0);
    isRecording = true;
    currentVoiceString.clear();
    // The new number makes routines and encodings of earlier takes stale, so their results cannot
    // land in this one.
    const uint64_t take = ++m_take;
    // Set before the routines start: MinimumCounter runs only while it is true, and RecordSequence
    // clears it if the microphone fails.
    m_recordRunning = true;
    StartRoutine(RecordSequence(take));
    StartRoutine(MinimumCounter(take));
    Trigger(an_recordingBar, "1");
    Trigger(an_voiceDelete, "1");
}

engine::Routine CChatManager::RecordSequence(uint64_t take) {
    // The clip is a second longer than the wait below, leaving room for a stop that comes slightly
    // late.
    const int length = static_cast<int>(std::max(0.0f, duration)) + 1;
    auto clip = engine::Microphone::Start(kMicrophone, false, length, kVoiceFrequency);
    if (!clip) {
        engine::Log::Error("FAILED: " + clip.error());
        m_recordRunning = false;
        isRecording = false;
        voiceMinimumReached = false;
        SetMusicVolume(1);
        Trigger(an_recordingBar, "cancel");
        co_return;
    }
    m_recording = std::move(clip).value();
    co_await engine::WaitSeconds{std::max(0.0f, duration)};
    if (take != m_take || !m_recordRunning)
        co_return;
    // The button may still be held here. isRecording stays true until the release, which finds
    // m_recordRunning false and keeps this take unless it was cancelled or too short.
    StopRecording(true);
    Trigger(an_voiceDelete, "0");
}

engine::Routine CChatManager::MinimumCounter(uint64_t take) {
    lastVoiceDuration = 0;
    voiceMinimumReached = false;
    while (isRecording && m_recordRunning && take == m_take) {
        // Tested before each one-second wait: a minimum of 2 is met after two full waits, and a
        // minimum of 0 at once.
        if (lastVoiceDuration >= static_cast<float>(minimumVoiceLength))
            voiceMinimumReached = true;
        co_await engine::WaitSeconds{1};
        if (!(isRecording && m_recordRunning && take == m_take))
            break;
        lastVoiceDuration += 1;
    }
}

void CChatManager::StopRecording(bool encode) {
    // The time limit and the release can both ask for a stop; the second finds nothing running and
    // does not encode again.
    if (!m_recordRunning)
        return;
    m_recordRunning = false;
    SetMusicVolume(1);
    // Read while the capture still runs, as the position tells how much of the clip was filled.
    const int position = engine::Microphone::GetPosition(kMicrophone);
    if (encode && m_recording && position > 0) {
        const int frequency = m_recording->frequency();
        // Whole-number division drops the part second: 110250 frames at 44100 count as 2 seconds,
        // the length sent with the message.
        lastVoiceDuration = static_cast<float>(position / frequency);
        platform::PcmAudio take{frequency, m_recording->channels(), {}};
        // The position counts frames, so the buffer needs one sample per channel for each: 44100
        // stereo frames need 88200.
        take.samples.resize(static_cast<size_t>(position) * static_cast<size_t>(take.channels));
        if (m_recording->GetData(take.samples, 0)) {
            isEncoding = true;
            // The callback holds a handle, not this, because the chat may be destroyed before the
            // encoding ends.
            m_worker->Encode(std::move(take), [self = Handle<CChatManager>(*this),
                                               takeId = m_take](Result<std::string> base64) {
                CChatManager* chat = self.Get();
                if (!chat)
                    return;
                // Cleared before the take is compared, so a dropped result does not leave the flag
                // set.
                chat->isEncoding = false;
                if (takeId != chat->m_take)
                    return;
                if (!base64) {
                    engine::Log::Error("Chat: the recording cannot be encoded: " + base64.error());
                    return;
                }
                chat->currentVoiceString = std::move(base64).value();
            });
        }
    }
    engine::Microphone::End(kMicrophone);
    m_recording.reset();
}

void CChatManager::OnSendPointerUp() {
    if (isTyping || hasGameEnded)
        return;
    // A press that was turned away (limit, voice off, a send under way) has nothing to release.
    if (!isSendDown && !isRecording)
        return;
    Trigger(an_voiceDelete, "0");
    isSendDown = false;
    if (isGoingToCancel) {
        Trigger(an_recordingBar, "cancel");
        isGoingToCancel = false;
        StopRecording(false);
        // Also discards an encoding already handed over when the time limit ended the take before
        // this release.
        ++m_take;
    } else if (!voiceMinimumReached) {
        if (!isSendingVoice) {
            const bool wasRecording = isRecording;
            StopRecording(false);
            ++m_take;
            // A press let go before the hold time ends here too, so a quick tap shows the
            // minimum-length notice.
            ShowVoiceHelp("play", txt_voiceMinError);
            if (wasRecording)
                Trigger(an_recordingBar, "cancel");
        }
    } else if (m_recordRunning) {
        StopRecording(true);
    }
    voiceMinimumReached = false;
    isRecording = false;
}

void CChatManager::OnDeleteVoiceEnter() {
    if (!isRecording || isGoingToCancel)
        return;
    Trigger(an_voiceDelete, "2");
    // Only marks the intent; the take is dropped at release, and sliding out of the zone first
    // takes the mark back.
    isGoingToCancel = true;
}

void CChatManager::OnDeleteVoiceExit() {
    if (!isRecording || !isGoingToCancel)
        return;
    Trigger(an_voiceDelete, "1");
    isGoingToCancel = false;
}

void CChatManager::SendVoiceMessage() {
    if (isSendingVoice || currentVoiceString.empty())
        return;
    Trigger(an_recordingBar, "2");
    SetSendLook("chat");
    isSendingVoice = true;
    // Without a link nothing goes out, yet the sending state is still entered and the timeout
    // below ends it.
    if (auto* link = Link())
        link->SendVoice(currentVoiceString, static_cast<int32_t>(lastVoiceDuration));
    currentVoiceString.clear();
    lastVoiceDuration = 0;
    ++voicesThisPhase;
    StartRoutine(VoiceAckTimeout(++m_send));
}

engine::Routine CChatManager::VoiceAckTimeout(uint64_t send) {
    co_await engine::WaitSeconds{kVoiceAckTimeoutSeconds};
    // An answer or a new phase has already advanced m_send, so an old timer leaves a newer send
    // alone.
    if (send == m_send && isSendingVoice)
        OnVoiceSent();
}

void CChatManager::CancelSendingVoice() {
    Trigger(an_recordingBar, "cancel");
    isGoingToCancel = false;
    StopRecording(false);
    // Without a new number, an encoding still under way would refill currentVoiceString after it
    // is cleared.
    ++m_take;
    currentVoiceString.clear();
    lastVoiceDuration = 0;
}

// Ends the sending state for an answer, a timeout or a new phase alike; the voice look returns
// only if no text is being typed.
void CChatManager::OnVoiceSent() {
    if (!isTyping)
        SetSendLook("voice");
    isSendingVoice = false;
    ++m_send;
    Trigger(an_recordingBar, "3");
}

} // namespace morvik::game
