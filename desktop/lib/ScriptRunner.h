#pragma once
// ScriptRunner: plays a script's steps against the running game the way a player does: pointer
// presses and releases at a widget's centre, typed text and keys, all posted to the event system, one
// frame apart where a player's hand would be. The host calls Advance once after every engine frame.
//
// Waits time out in real seconds (the services' clock); `wait` counts game time. A step that cannot
// be done or whose expectation fails ends the run with one line naming the step, what it waited for
// and what the screen showed instead. Every screenshot also runs the screen checks, and a finding
// fails its step once the picture is written. Main thread only.

#include "desktop/lib/ScriptStep.h"
#include "desktop/lib/TextMetrics.h"
#include "engine/ui/Geometry.h"
#include "platform/Result.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvik::desktop {

struct ScriptServices {
    // A PNG of the current frame; without it screenshot steps fail.
    std::function<Result<void>(const std::filesystem::path&)> screenshot;
    // The real font for the screen checks; without it texts are not measured.
    TextMetrics* metrics = nullptr;
    // Seconds from any fixed point; the steady clock when not given.
    std::function<double()> realSeconds;
};

class ScriptRunner {
public:
    enum class State { Running, Passed, Failed };

    ScriptRunner(std::vector<ScriptStep> steps, ScriptServices services);

    State Advance();
    // The run ends before the script does (the window closed, --frames ran out): the current step fails.
    void Stop(const std::string& why);
    State state() const { return m_state; }
    // "script step N (verb): ..." once failed.
    const std::string& failure() const { return m_failure; }

private:
    // Done: on to the next step now. Pending: this step again after the next frame. Posted: input is
    // on its way; the next step waits a frame for it to be handled.
    enum class Outcome { Done, Pending, Posted };

    Outcome Run(const ScriptStep& step);
    Outcome WaitFor(const ScriptStep& step);
    Outcome WaitForText(const ScriptStep& step);
    Outcome Click(const ScriptStep& step);
    Outcome Type(const ScriptStep& step);
    Outcome ExpectText(const ScriptStep& step);
    Outcome ExpectActive(const ScriptStep& step);
    Outcome Screenshot(const ScriptStep& step);
    Outcome DumpTree(const ScriptStep& step);
    Outcome BlackOut(const ScriptStep& step);

    // Where the pointer goes for a click on this step's target; sets the failure when there is none.
    bool Aim(const ScriptStep& step);
    bool TimedOut(const ScriptStep& step) const;
    Outcome Fail(const std::string& detail);

    std::vector<ScriptStep> m_steps;
    ScriptServices m_services;
    size_t m_index = 0;
    State m_state = State::Running;
    std::string m_failure;

    // The current step's own progress.
    bool m_started = false;
    int m_phase = 0;
    double m_realStart = 0;
    double m_gameStart = 0;
    engine::ui::Vector2 m_aim{};
};

} // namespace morvik::desktop
