/*
 * Groups sit in a vector and refer to their parent by index; exposed parameters refer to their
 * group the same way. Groups are only ever appended, so those indexes stay valid. Setting a volume
 * works out the linear gain once, which leaves GainLocked just multiplying up the tree on the
 * mixer thread.
 */
#include "engine/AudioMixer.h"

#include "engine/AudioLock.h"
#include "engine/MainThread.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace morvik::engine {

// Master must be entry 0: GainLocked falls back to that index, and the parent of -1 ends its walk.
AudioMixer::AudioMixer() {
    m_groups.push_back(Group{std::string(kMaster), -1});
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also gives 0. At -80 dB the formula would give
    // 0.0001, not silence.
    if (!(decibels > kMinDecibels))
        return 0.0f;
    // 0 dB gives 1, -20 dB gives 0.1 and the 20 dB ceiling gives 10.
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

int AudioMixer::IndexOf(std::string_view group) const {
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i].name == group)
            return static_cast<int>(i);
    return -1;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : m_parameters)
        if (p.name == name)
            return &p;
    return nullptr;
}

bool AudioMixer::AddGroup(std::string name, std::string_view parent) {
    assert(MainThread::IsMainThread());
    int parentIndex = IndexOf(parent);
    // The parent must already exist, so its index is lower than the new group's and no cycle can
    // form.
    if (name.empty() || parentIndex < 0 || IndexOf(name) >= 0)
        return false;
    // The vector may move while the mixer thread walks it.
    std::lock_guard lock(AudioLock::Mutex());
    m_groups.push_back(Group{std::move(name), parentIndex});
    return true;
}

bool AudioMixer::HasGroup(std::string_view name) const {
    return IndexOf(name) >= 0;
}

bool AudioMixer::SetGroupVolume(std::string_view group, float decibels) {
    assert(MainThread::IsMainThread());
    int index = IndexOf(group);
    if (index < 0)
        return false;
    // std::clamp would let NaN through, so it becomes the silent floor first.
    float clamped = std::isnan(decibels) ? kMinDecibels : std::clamp(decibels, kMinDecibels, kMaxDecibels);
    std::lock_guard lock(AudioLock::Mutex());
    m_groups[index].decibels = clamped;
    m_groups[index].gain = DecibelsToGain(clamped);
    return true;
}

std::optional<float> AudioMixer::GroupVolume(std::string_view group) const {
    int index = IndexOf(group);
    if (index < 0)
        return std::nullopt;
    return m_groups[index].decibels;
}

bool AudioMixer::ExposeParameter(std::string name, std::string_view group) {
    assert(MainThread::IsMainThread());
    int index = IndexOf(group);
    if (name.empty() || index < 0 || FindParameter(name))
        return false;
    // No audio lock is needed, since GainLocked never reads the parameters.
    m_parameters.push_back(Parameter{std::move(name), index});
    return true;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Parameter* p = FindParameter(name);
    // The value lives in the group, so two parameters exposed for one group change and report the
    // same volume.
    return p && SetGroupVolume(m_groups[p->group].name, decibels);
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Parameter* p = FindParameter(name);
    if (!p)
        return std::nullopt;
    return m_groups[p->group].decibels;
}

float AudioMixer::GainLocked(std::string_view group) const {
    // An unknown name gives -1, which max turns into Master's index.
    int index = group.empty() ? 0 : std::max(IndexOf(group), 0);
    float gain = 1.0f;
    // Parents always come before their children, so the walk ends.
    for (; index >= 0; index = m_groups[index].parent)
        gain *= m_groups[index].gain;
    return gain;
}

} // namespace morvik::engine
