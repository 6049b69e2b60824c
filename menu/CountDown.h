#pragma once
// CountDown: a mode card's live count-down: its label shows the time left in one unit, followed by what
// the mode's state counts to, once a second until 0, when the label clears and hides. It counts while its
// card is shown.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace morvik::menu {

class CountDown final : public engine::Component {
public:
    static constexpr std::string_view kToEnd = "تا پایان";
    static constexpr std::string_view kToStart = "تا شروع";

    engine::Handle<engine::ui::Text> text;
    int64_t remainingTime = 0;
    bool isActive = false;
    bool isFinished = false;
    int32_t state = 0;

    // Restarts on `label` with that many seconds.
    void Begin(engine::ui::Text& label, int64_t seconds, int32_t modeState);
    void Stop();
    // The span in its largest whole unit (seconds, minutes, hours or days), then what state counts to.
    static std::string HMS(int64_t secs, int32_t state);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Run();
    engine::RoutineHandle m_run;
};

} // namespace morvik::menu
