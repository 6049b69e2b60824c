/*
 * A source keeps its own settings and drives at most one renderer voice, keyed by its component
 * id. Setters store the value first and then push the whole set, which matters only if a voice
 * exists; Play sends the stored set when it starts one. Play-on-awake is tried in OnEnable and, if
 * there was no clip then, once more in Start. Disabling or destroying the source removes the
 * voice.
 */
#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/AudioSystem.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvik::engine {

namespace {

AudioRenderer::VoiceSettings SettingsOf(uint64_t clipId, float volume, bool mute, bool loop,
                                        const std::string& group, float pitch) {
    return AudioRenderer::VoiceSettings{clipId, volume, mute, loop, group, pitch};
}

} // namespace

// Looked up on each call, so the result turns null once the clip is destroyed even though the id
// is still stored.
AudioClip* AudioSource::clip() const {
    return m_clipId ? AudioClip::Find(m_clipId) : nullptr;
}

void AudioSource::SetClip(AudioClip* clip) {
    assert(MainThread::IsMainThread());
    uint64_t id = clip ? clip->id() : 0;
    if (id == m_clipId)
        return;
    // The old voice must be stopped here, because Configure keeps a voice's clip and would leave
    // the old one playing. Setting the same clip again returns above and does not interrupt
    // playback.
    StopVoice();
    m_clipId = id;
}

void AudioSource::SetLoop(bool loop) {
    m_loop = loop;
    PushSettings();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    // std::clamp passes NaN through, so NaN is replaced first, here by the normal rate.
    m_pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
    PushSettings();
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    PushSettings();
}

void AudioSource::SetOutputAudioMixerGroup(std::string group) {
    m_group = std::move(group);
    PushSettings();
}

void AudioSource::PushSettings() {
    assert(MainThread::IsMainThread());
    if (auto* audio = AudioSystem::IfExists())
        audio->renderer().Configure(id(), SettingsOf(m_clipId, m_volume, m_mute, m_loop, m_group, m_pitch));
}

void AudioSource::StopVoice() {
    if (auto* audio = AudioSystem::IfExists())
        audio->renderer().Stop(id());
}

void AudioSource::Play() {
    assert(MainThread::IsMainThread());
    // An explicit Play, even one that fails below, cancels the automatic start waiting for Start.
    m_autoPlayPending = false;
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play a disabled audio source on '" + gameObject().name() + "'");
        return;
    }
    if (!clip())
        return;
    auto& renderer = AudioSystem::Get().renderer();
    auto state = renderer.State(id());
    // A paused voice resumes where it was, and its settings are current because the setters reach
    // paused voices too. A voice still playing goes on to the call below and restarts from the
    // beginning, as does a finished one, which reports inactive.
    if (state.active && state.paused) {
        renderer.SetPaused(id(), false);
        return;
    }
    renderer.Play(id(), SettingsOf(m_clipId, m_volume, m_mute, m_loop, m_group, m_pitch));
}

// Without a voice this does nothing, so pausing before Play does not make a later Play start
// paused.
void AudioSource::Pause() {
    assert(MainThread::IsMainThread());
    if (auto* audio = AudioSystem::IfExists())
        audio->renderer().SetPaused(id(), true);
}

void AudioSource::UnPause() {
    assert(MainThread::IsMainThread());
    if (auto* audio = AudioSystem::IfExists())
        audio->renderer().SetPaused(id(), false);
}

void AudioSource::Stop() {
    assert(MainThread::IsMainThread());
    m_autoPlayPending = false;
    StopVoice();
}

bool AudioSource::isPlaying() const {
    auto* audio = AudioSystem::IfExists();
    if (!audio)
        return false;
    auto state = audio->renderer().State(id());
    return state.active && !state.paused;
}

float AudioSource::time() const {
    auto* audio = AudioSystem::IfExists();
    // A stopped or finished voice reports a default state, so the time goes back to 0 at the end
    // of a clip.
    return audio ? static_cast<float>(audio->renderer().State(id()).seconds) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    assert(MainThread::IsMainThread());
    // Seek ignores a voice that is missing or finished, so a time set before Play is not
    // remembered.
    if (auto* audio = AudioSystem::IfExists())
        audio->renderer().Seek(id(), std::isnan(seconds) ? 0.0 : seconds);
}

void AudioSource::OnEnable() {
    if (!m_playOnAwake)
        return;
    // The clip may be assigned only after the source is enabled, so the request is kept for Start.
    if (clip())
        Play();
    else
        m_autoPlayPending = true;
}

void AudioSource::Start() {
    // m_playOnAwake is checked again because it may have been switched off since OnEnable.
    if (m_autoPlayPending && m_playOnAwake && clip())
        Play();
    // Cleared even when there is still no clip, so one assigned later waits for an explicit Play.
    m_autoPlayPending = false;
}

void AudioSource::OnDisable() {
    // Removing the voice also drops its position, so playback after enabling again starts from the
    // beginning.
    StopVoice();
}

void AudioSource::OnDestroy() {
    StopVoice();
}

} // namespace morvik::engine
