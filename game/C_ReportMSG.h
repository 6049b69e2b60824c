#pragma once
// C_ReportMSG: the report button of one chat line. It keeps the line's text (a match line or a menu
// line) and the object whose name is the sender's user id, and hands the line to the right report.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

namespace morvik::game {

class C_ReportMSG final : public engine::Component {
public:
    // What is reported for a line that has no text at all.
    static constexpr std::string_view kNoText = "---";

    std::string msg1text; // a match line
    std::string msg2text; // a menu line
    engine::Handle<engine::GameObject> id;
    // The menu's message report, set where menu lines are shown.
    std::function<void(const std::string& text, const std::string& senderId)> menuReport;

    void Report();
};

} // namespace morvik::game
