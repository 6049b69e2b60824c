/*
 * Plays a list of script steps against the running scenes, a piece per call of Advance. Run picks
 * the handler by verb, and its outcome steers the loop: Done goes straight on to the next step,
 * Posted moves on but ends the call, and Pending keeps the step for the next call. m_phase carries
 * Click and Type across calls, and m_aim holds the point they press. The first failure is stored
 * with its step number and ends the run.
 */
#include "desktop/lib/ScriptRunner.h"

#include "desktop/lib/ScreenCheck.h"
#include "desktop/lib/ScriptScene.h"
#include "desktop/lib/TreeDump.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/CGameManager.h"
#include "game/CSpawn.h"
#include "platform/Utf.h"

#include <array>
#include <charconv>
#include <chrono>
#include <sstream>

namespace morvik::desktop {

using engine::GameObject;
using engine::ui::EventSystem;
using engine::ui::KeyEvent;
using engine::ui::PointerEvent;

namespace {

std::string Seconds(double seconds) {
    std::ostringstream out;
    out << seconds << " s";
    return out.str();
}

std::string Missing(std::string_view path) {
    return "there is no " + ScriptScene::Quote(path) + "; " + ScriptScene::NearestPath(path);
}

// A steady clock, so that setting the system time neither cuts a time limit short nor stretches
// it.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, ScriptServices services)
    : m_steps(std::move(steps)), m_services(std::move(services)) {
    // A caller may supply its own clock, for instance to make time limits repeatable; this is the
    // fallback.
    if (!m_services.realSeconds)
        m_services.realSeconds = SteadySeconds;
}

// Runs steps until one has to wait, has posted input or fails. An empty script passes on the first
// call, and once passed or failed further calls change nothing.
ScriptRunner::State ScriptRunner::Advance() {
    while (m_state == State::Running && m_index < m_steps.size()) {
        const ScriptStep& step = m_steps[m_index];
        // Set up once per step, not per call: a pending step comes through here again and must
        // keep its phase and its start times.
        if (!m_started) {
            m_started = true;
            m_phase = 0;
            m_realStart = m_services.realSeconds();
            m_gameStart = engine::Time::time();
        }
        Outcome outcome = Run(step);
        // Fail returns Done as well, so the state has to be looked at first; otherwise the index
        // would move past the failed step.
        if (m_state != State::Running || outcome == Outcome::Pending)
            break;
        ++m_index;
        m_started = false;
        // Input just posted gets its turn before the next step looks at the scenes, for example an
        // ExpectText right after a Click.
        if (outcome == Outcome::Posted)
            break;
    }
    if (m_state == State::Running && m_index >= m_steps.size())
        m_state = State::Passed;
    return m_state;
}

// Fails the step the script is at; a run that has already ended keeps its result.
void ScriptRunner::Stop(const std::string& why) {
    if (m_state == State::Running && m_index < m_steps.size())
        Fail(why);
}

ScriptRunner::Outcome ScriptRunner::Run(const ScriptStep& step) {
    switch (step.verb) {
    case ScriptVerb::WaitFor:
        return WaitFor(step);
    case ScriptVerb::WaitForText:
        return WaitForText(step);
    case ScriptVerb::Click:
    case ScriptVerb::ClickText:
        return Click(step);
    case ScriptVerb::Type:
        return Type(step);
    case ScriptVerb::Key:
        if (!EventSystem::current())
            return Fail("no event system in the loaded scenes; " + ScriptScene::ShownTexts());
        EventSystem::current()->Post(KeyEvent{step.key});
        return Outcome::Posted;
    case ScriptVerb::Wait:
        // Measured in engine time, unlike the limits of WaitFor and WaitForText, which use the
        // real clock and so run out even when engine time stands still.
        return engine::Time::time() - m_gameStart >= step.seconds ? Outcome::Done : Outcome::Pending;
    case ScriptVerb::ExpectText:
        return ExpectText(step);
    case ScriptVerb::ExpectActive:
        return ExpectActive(step);
    case ScriptVerb::Screenshot:
        return Screenshot(step);
    case ScriptVerb::DumpTree:
        return DumpTree(step);
    case ScriptVerb::BlackOut:
        return BlackOut(step);
    // Passes at once, leaving the steps after it unplayed.
    case ScriptVerb::Quit:
    case ScriptVerb::Count:
        m_state = State::Passed;
        return Outcome::Done;
    }
    return Outcome::Done;
}

ScriptRunner::Outcome ScriptRunner::BlackOut(const ScriptStep& step) {
    auto* spawn = game::CSpawn::CSPAWN;
    auto* gm = game::CGameManager::GameManager;
    if (!spawn || !gm)
        return Fail("no village in the loaded scenes; " + ScriptScene::ShownTexts());
    // With no seat given, susID keeps the value it has.
    if (!step.text.empty()) {
        int seat = 0;
        const auto [end, error] =
            std::from_chars(step.text.data(), step.text.data() + step.text.size(), seat);
        // The whole text has to be a number: "3x" parses as 3 but stops before the x and is
        // refused, as are "0", an overflowing number and a seat beyond those taken.
        if (error != std::errc{} || end != step.text.data() + step.text.size() || seat < 1 ||
            seat > gm->seated)
            return Fail("no player sits at " + ScriptScene::Quote(step.text));
        // Seats count from 1 in the script and from 0 in the array, so "3" picks id[2].
        gm->susID = gm->id[static_cast<size_t>(seat - 1)];
    }
    spawn->BlackOut(step.subject);
    return Outcome::Done;
}

bool ScriptRunner::TimedOut(const ScriptStep& step) const {
    return m_services.realSeconds() - m_realStart >= step.seconds;
}

// Records the failure for the current step, counted from 1, and returns Done only so that handlers
// can end with a return of it; the Failed state is what stops Advance. It reads m_steps at
// m_index, so it may be called only while a step is current.
ScriptRunner::Outcome ScriptRunner::Fail(const std::string& detail) {
    m_state = State::Failed;
    m_failure = "script step " + std::to_string(m_index + 1) + " (" +
                std::string(VerbName(m_steps[m_index].verb)) + "): " + detail;
    return Outcome::Done;
}

// Looks before it checks the time, so a limit of 0 seconds still gives one try and an object that
// turns up on the last call counts.
ScriptRunner::Outcome ScriptRunner::WaitFor(const ScriptStep& step) {
    GameObject* object = ScriptScene::Find(step.subject);
    if (object && object->activeInHierarchy())
        return Outcome::Done;
    if (!TimedOut(step))
        return Outcome::Pending;
    return Fail("waited " + Seconds(step.seconds) + " for " + ScriptScene::Quote(step.subject) +
                " to be active; " + (object ? ScriptScene::WhyInactive(*object) : Missing(step.subject)));
}

ScriptRunner::Outcome ScriptRunner::WaitForText(const ScriptStep& step) {
    if (ScriptScene::ShowsText(step.subject))
        return Outcome::Done;
    if (!TimedOut(step))
        return Outcome::Pending;
    return Fail("waited " + Seconds(step.seconds) + " for a text " + ScriptScene::Quote(step.subject) + "; " +
                ScriptScene::ShownTexts());
}

// Finds the widget to press and stores its centre in m_aim. On false it has already recorded the
// failure, so the caller just returns. The checks go from the object to its rect to the event
// system, and the first one missed supplies the message.
bool ScriptRunner::Aim(const ScriptStep& step) {
    GameObject* object = nullptr;
    if (step.verb == ScriptVerb::ClickText) {
        engine::ui::Button* button = ScriptScene::ButtonLabelled(step.subject);
        if (!button) {
            Fail("no active button reads " + ScriptScene::Quote(step.subject) + "; " +
                 ScriptScene::ShownTexts());
            return false;
        }
        object = &button->gameObject();
    } else {
        object = ScriptScene::Find(step.subject);
        if (!object) {
            Fail(Missing(step.subject));
            return false;
        }
        if (!object->activeInHierarchy()) {
            Fail(ScriptScene::Quote(step.subject) + " is not active: " + ScriptScene::WhyInactive(*object));
            return false;
        }
    }
    // Checked before the press, so a Type aimed at the wrong widget fails without clicking it.
    if (step.verb == ScriptVerb::Type && !object->GetComponent<engine::ui::InputField>()) {
        Fail(ScriptScene::Quote(step.subject) + " is not an input field");
        return false;
    }
    auto centre = ScriptScene::CentreOf(*object);
    if (!centre) {
        Fail(ScriptScene::Quote(object->Path()) + " has no rect on screen");
        return false;
    }
    if (!EventSystem::current()) {
        Fail("no event system in the loaded scenes; " + ScriptScene::ShownTexts());
        return false;
    }
    m_aim = *centre;
    return true;
}

// Press, a frame, release: the event system takes it as a click where both land on the widget.
ScriptRunner::Outcome ScriptRunner::Click(const ScriptStep& step) {
    // The target is looked up for the press alone; the release goes to the same stored point, even
    // if the widget has moved or gone since.
    if (m_phase == 0) {
        if (!Aim(step))
            return Outcome::Done;
        EventSystem::current()->Post(PointerEvent{PointerEvent::Kind::Down, m_aim, 0});
        m_phase = 1;
        return Outcome::Pending;
    }
    // The scenes may have changed since the press, so the event system is fetched again, and
    // without one the release is dropped.
    if (auto* events = EventSystem::current())
        events->Post(PointerEvent{PointerEvent::Kind::Up, m_aim, 0});
    return Outcome::Posted;
}

// A click gives the field focus; its old text goes key by key, the new one comes a character at a time.
ScriptRunner::Outcome ScriptRunner::Type(const ScriptStep& step) {
    // Takes three calls: the first presses (phase 0 to 1), the second releases and sets phase 2,
    // and the third sends the text. Click's Posted is turned into Pending here, or Advance would
    // go on to the next step with nothing typed.
    if (m_phase < 2) {
        Outcome clicked = Click(step);
        if (m_state != State::Running || clicked == Outcome::Pending)
            return clicked;
        // Released: the typing waits a frame for the click to give the field focus.
        m_phase = 2;
        return Outcome::Pending;
    }
    // Looked up afresh, since the click itself may have closed or replaced the field and a pointer
    // kept from before could dangle.
    GameObject* object = ScriptScene::Find(step.subject);
    auto* field = object ? object->GetComponent<engine::ui::InputField>() : nullptr;
    EventSystem* events = EventSystem::current();
    if (!field || !events)
        return Fail(ScriptScene::Quote(step.subject) + " went away while it was clicked");
    // Replaces what the field holds as a player would: select all, delete, then type.
    if (!field->text().empty()) {
        events->Post(KeyEvent{KeyEvent::Key::SelectAll});
        events->Post(KeyEvent{KeyEvent::Key::Backspace});
    }
    // Split by code point, not by byte, so a Persian letter of two UTF-8 bytes arrives as one
    // event and is never cut in half.
    for (char32_t point : platform::DecodeUtf8Lossy(step.text))
        events->Post(engine::ui::TextInputEvent{platform::EncodeUtf8(std::u32string_view(&point, 1))});
    return Outcome::Posted;
}

ScriptRunner::Outcome ScriptRunner::ExpectText(const ScriptStep& step) {
    GameObject* object = ScriptScene::Find(step.subject);
    if (!object)
        return Fail(Missing(step.subject));
    const std::string* text = nullptr;
    // An input field on the object wins over a Text on it, so the typed value is compared. The
    // match is exact, case and spaces included.
    if (auto* field = object->GetComponent<engine::ui::InputField>())
        text = &field->text();
    else if (auto* label = object->GetComponent<engine::ui::Text>())
        text = &label->text();
    if (!text)
        return Fail(ScriptScene::Quote(step.subject) + " has no text");
    if (*text == step.text)
        return Outcome::Done;
    return Fail(ScriptScene::Quote(step.subject) + " reads " + ScriptScene::Quote(*text) + ", expected " +
                ScriptScene::Quote(step.text));
}

ScriptRunner::Outcome ScriptRunner::ExpectActive(const ScriptStep& step) {
    GameObject* object = ScriptScene::Find(step.subject);
    if (!object)
        return Fail(Missing(step.subject));
    bool active = object->activeInHierarchy();
    // Compares the state in the hierarchy, so an object that is on under a parent that is off
    // counts as inactive.
    if (active == step.active)
        return Outcome::Done;
    return Fail(ScriptScene::Quote(step.subject) +
                (active ? " is active, expected inactive"
                        : " is not active (" + ScriptScene::WhyInactive(*object) + "), expected active"));
}

ScriptRunner::Outcome ScriptRunner::Screenshot(const ScriptStep& step) {
    if (!m_services.screenshot)
        return Fail("this run draws no pictures");
    if (auto saved = m_services.screenshot(step.subject); !saved)
        return Fail(saved.error());
    // Checked after the picture is saved, so a failing screen still leaves its image to look at. A
    // null metrics only leaves out the text measurements.
    auto findings = ScreenCheck::Run(m_services.metrics);
    if (findings.empty())
        return Outcome::Done;
    return Fail(step.subject + ": the screen check found " + std::to_string(findings.size()) + " fault" +
                (findings.size() == 1 ? "" : "s") + ": " + ScreenCheck::Describe(findings));
}

ScriptRunner::Outcome ScriptRunner::DumpTree(const ScriptStep& step) {
    if (auto written = TreeDump::Write(step.subject); !written)
        return Fail(written.error());
    return Outcome::Done;
}

} // namespace morvik::desktop
