#pragma once
// C_VoiceMessage: one voice bubble of the chat. Play decodes its message (off the main thread, from
// memory), plays it on the chat's voice player at its speed, colours its bars as it goes and draws the
// 64-band spectrum; played to its end it hands on to the next bubble not yet played. Every play has its
// own token, so a decode that finishes after the bubble was stopped or played again is dropped.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/FrequencyBands.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morvik::engine {
class AudioClip;
class AudioSource;
} // namespace morvik::engine

namespace morvik::game {

class CChatManager;

class C_VoiceMessage final : public engine::Component {
public:
    static constexpr engine::Color kBarIdle{0.6f, 0.5f, 0.4f, 1};
    static constexpr engine::Color kBarPlayed{0.9f, 0.87f, 0.74f, 1};

    std::vector<engine::Handle<engine::ui::RectTransform>> r_visualizers;
    std::vector<engine::Handle<engine::ui::Image>> img_visualizers;
    float minHeight = 8;
    float maxHeight = 60;
    engine::Handle<engine::GameObject> playObj;
    engine::Handle<engine::GameObject> stopObj;
    engine::Handle<engine::ui::Text> sender;
    engine::Handle<engine::ui::Text> txt_seconds;

    bool isPlayed = false;
    int32_t number = 0;
    std::string str_mp3;
    bool isPlaying = false;
    float duration = 0;
    int32_t seconds = 0;
    float speed = 1;
    float pitch = 1;
    std::array<float, platform::FrequencyBands::kBands> m_audioSpectrum{};
    // Set once a play has reached its last bar.
    bool reachedEnd = false;

    // `speed` at most 0 (or not a number) reads as 1.
    static float SafeSpeed(float speed);
    // ceiling(seconds / speed x 100) / 100.
    static float DurationOf(int32_t seconds, float speed);

    void Init(CChatManager& chat, int32_t seconds, std::string mp3, std::string label, float speed,
              float pitch, int32_t number);
    void Play();
    void Stop();
    size_t barCount() const { return img_visualizers.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Progress(uint64_t token);
    void ColourBars(engine::Color colour);
    void Failed(const std::string& error);

    engine::Handle<CChatManager> m_chat;
    uint64_t m_token = 0;
    std::unique_ptr<engine::AudioClip> m_clip;
    bool m_decoded = false;
    bool m_failed = false;
};

} // namespace morvik::game
