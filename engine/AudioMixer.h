#pragma once
// AudioMixer: named groups that sources play through, each with a volume in decibels, in a tree under
// "Master". A group's gain is its own times its parents'. Exposed parameters name a group's volume for
// settings screens: SetFloat("MusicVolume", -80) silences whatever plays through "Music".
//
// Main thread only; the mixer thread reads gains under the audio lock, which every setter takes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

class AudioMixer {
public:
    static constexpr std::string_view kMaster = "Master";
    // Volumes are clamped to this range; the floor is silence, not just quiet.
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // False when the name is taken or the parent does not exist.
    bool AddGroup(std::string name, std::string_view parent = kMaster);
    bool HasGroup(std::string_view name) const;
    bool SetGroupVolume(std::string_view group, float decibels);
    std::optional<float> GroupVolume(std::string_view group) const;

    // Names a group's volume; false when the group is missing or the name is taken.
    bool ExposeParameter(std::string name, std::string_view group);
    // False (and nothing changes) for a name that was never exposed.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    // Linear gain of a group and the groups above it; an unknown or empty name plays through Master.
    // Caller holds the audio lock.
    float GainLocked(std::string_view group) const;

    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string name;
        int parent; // -1 for Master
        float decibels = 0;
        float gain = 1;
    };
    struct Parameter {
        std::string name;
        int group;
    };

    int IndexOf(std::string_view group) const;
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<Group> m_groups;
    std::vector<Parameter> m_parameters;
};

} // namespace morvik::engine
