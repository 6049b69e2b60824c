/*
 * Plays one voice line of the chat through the audio source that the chat's lines share. Play
 * claims that source and starts Progress, which has the clip decoded by the chat's worker, colours
 * the bars in step with the playing time and at the end asks the chat for the next number. Play
 * and Stop both raise m_token, and work that carries an older token gives up. Update separately
 * sizes the visualizer from the sound.
 */
#include "game/C_VoiceMessage.h"

#include "engine/Application.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "game/CChatManager.h"
#include "net/CSvLink.h"
#include "net/ClientErrorReport.h"

#include <cmath>

namespace morvik::game {

namespace {

constexpr float kPlayingMusicVolume = 0.1f;

} // namespace

// Zero, negative and NaN speeds become 1, so DurationOf can divide by the result.
float C_VoiceMessage::SafeSpeed(float speed) {
    return std::isnan(speed) || speed <= 0 ? 1.0f : speed;
}

float C_VoiceMessage::DurationOf(int32_t seconds, float speed) {
    return static_cast<float>(std::ceil(static_cast<double>(seconds) / SafeSpeed(speed) * 100.0) / 100.0);
}

void C_VoiceMessage::Init(CChatManager& chat, int32_t secondsValue, std::string mp3, std::string label,
                          float speedValue, float pitchValue, int32_t numberValue) {
    m_chat = engine::Handle<CChatManager>(chat);
    seconds = secondsValue;
    str_mp3 = std::move(mp3);
    speed = SafeSpeed(speedValue);
    pitch = pitchValue;
    number = numberValue;
    duration = DurationOf(seconds, speed);
    if (sender)
        sender->SetText(std::move(label));
    if (txt_seconds)
        txt_seconds->SetText(std::to_string(seconds));
    if (playObj)
        playObj->SetActive(true);
    if (stopObj)
        stopObj->SetActive(false);
    ColourBars(kBarIdle);
}

void C_VoiceMessage::Play() {
    CChatManager* chat = m_chat.Get();
    if (!chat)
        return;
    isPlayed = true;
    // A press on a playing line stops it, so the same method serves both buttons.
    if (isPlaying) {
        Stop();
        return;
    }
    // The other line must stop before this one takes its place: Stop frees the source and restores
    // the music only while its own line is still the current one.
    if (auto* current = chat->currentVoiceMessage.Get(); current && current != this)
        current->Stop();
    chat->currentVoiceMessage = engine::Handle<C_VoiceMessage>(*this);
    isPlaying = true;
    reachedEnd = false;
    if (playObj)
        playObj->SetActive(false);
    if (stopObj)
        stopObj->SetActive(true);
    if (auto* source = chat->voiceSource.Get())
        source->SetPitch(speed);
    chat->SetMusicVolume(kPlayingMusicVolume);
    StartRoutine(Progress(++m_token));
}

void C_VoiceMessage::Stop() {
    ++m_token; // a decode or a bar loop still under way belongs to a play that has ended
    isPlaying = false;
    if (playObj)
        playObj->SetActive(true);
    if (stopObj)
        stopObj->SetActive(false);
    ColourBars(kBarIdle);
    m_audioSpectrum.fill(0);
    CChatManager* chat = m_chat.Get();
    if (!chat)
        return;
    // A line that is not the current one must leave the source and the music alone, as another
    // line may be using them.
    if (chat->currentVoiceMessage.Get() == this) {
        if (auto* source = chat->voiceSource.Get()) {
            source->Stop();
            // The source was given a raw pointer to m_clip, so it has to let go of it before the
            // reset below.
            source->SetClip(nullptr);
        }
        chat->currentVoiceMessage = {};
        chat->SetMusicVolume(1);
    }
    m_clip.reset();
}

engine::Routine C_VoiceMessage::Progress(uint64_t token) {
    CChatManager* chat = m_chat.Get();
    m_decoded = false;
    m_failed = false;
    // The callback holds a handle and the token, not a bare pointer, because the line may be
    // destroyed or stopped before decoding ends; the result is then dropped.
    chat->worker().Decode(
        str_mp3, CChatManager::kMaxVoiceBase64,
        [self = engine::Handle<C_VoiceMessage>(*this), token](Result<platform::PcmAudio> pcm) {
            C_VoiceMessage* bubble = self.Get();
            if (!bubble || bubble->m_token != token)
                return;
            if (!pcm) {
                bubble->m_failed = true;
                bubble->Failed(pcm.error());
                return;
            }
            bubble->m_clip = engine::AudioClip::Create("voice", std::move(pcm).value());
            bubble->m_decoded = true;
        });
    co_await engine::WaitUntil{[this, token] { return m_token != token || m_decoded || m_failed; }};
    if (m_token != token || m_failed)
        co_return;
    // The chat is looked up again, since it may have gone during the wait.
    chat = m_chat.Get();
    engine::Handle<engine::AudioSource> sourceHandle =
        chat ? chat->voiceSource : engine::Handle<engine::AudioSource>{};
    if (auto* source = sourceHandle.Get()) {
        source->SetClip(m_clip.get());
        // The pitch sets how fast the clip runs, which matches duration, the length already
        // divided by speed.
        source->SetPitch(speed);
        source->Play();
    }
    ColourBars(kBarIdle);
    bool everyBar = false;
    const size_t bars = barCount();
    if (bars > 0) {
        // With 20 bars and a duration of 6.67 seconds, a bar is coloured about every 0.33 seconds.
        // The wait after the last bar counts too, so a stop during it still means the end was not
        // reached.
        const double gap = duration / static_cast<double>(bars);
        size_t next = 0;
        while (isPlaying && m_token == token && next < bars) {
            if (auto* image = img_visualizers[next].Get())
                image->SetColor(kBarPlayed);
            ++next;
            co_await engine::WaitSeconds{gap};
        }
        everyBar = next == bars && m_token == token;
    } else {
        // No bars to pace the play: it ends with the clip.
        co_await engine::WaitUntil{[this, token, sourceHandle] {
            return m_token != token || !sourceHandle || !sourceHandle->isPlaying();
        }};
        everyBar = m_token == token;
    }
    if (m_token != token)
        co_return;
    ColourBars(kBarIdle);
    // Set before Stop, which leaves reachedEnd as it is; the next Play clears it.
    reachedEnd = everyBar;
    // Stop comes before PlayNext, so the source and the clip are released before another line
    // starts.
    if (isPlaying)
        Stop();
    if (everyBar) {
        if (auto* owner = m_chat.Get())
            owner->PlayNext(number + 1);
    }
}

// Logs the error, reports it over the link if there is one, and stops last. Stop raises the token,
// which also ends the waiting Progress, so no next line is started after a failure.
void C_VoiceMessage::Failed(const std::string& error) {
    engine::Log::Error("Chat: a voice message cannot be played: " + error);
    if (auto* link = net::CSvLink::SvLink) {
        const std::string msg =
            "\nError : " + error + "\nSource : Chat\nStackTrace : at Play in Chat" + "\nTargetSite : Play";
        const std::string device = "\nOperating System : " + net::ClientErrorReport::OperatingSystem() +
                                   "\nDevice Model : " + engine::Application::deviceModel() +
                                   "\nProcessor Type : " + net::ClientErrorReport::ProcessorType();
        link->ClientErrorReport("On Voice Play", msg, device);
    }
    Stop();
}

void C_VoiceMessage::ColourBars(engine::Color colour) {
    for (auto& image : img_visualizers)
        if (auto* i = image.Get())
            i->SetColor(colour);
}

// Heights follow the audio renderer's recent output, not m_clip itself. A band of 0 gives
// minHeight and 1 gives maxHeight; with heights of 10 and 50, a band of 0.5 gives 30.
void C_VoiceMessage::Update() {
    if (!isPlaying)
        return;
    auto* audio = engine::AudioSystem::IfExists();
    if (!audio)
        return;
    const auto recent = audio->renderer().RecentOutput();
    m_audioSpectrum = platform::FrequencyBands::Compute(recent);
    const size_t bars = std::min(r_visualizers.size(), m_audioSpectrum.size());
    for (size_t i = 0; i < bars; ++i) {
        auto* rect = r_visualizers[i].Get();
        if (!rect)
            continue;
        const float value = std::clamp(m_audioSpectrum[i], 0.0f, 1.0f);
        rect->SetSizeDelta({rect->sizeDelta().x, minHeight + value * (maxHeight - minHeight)});
    }
}

// The shared source outlives this line and must not keep a pointer to its clip; Stop also brings
// the music back up.
void C_VoiceMessage::OnDestroy() {
    if (isPlaying)
        Stop();
}

} // namespace morvik::game
