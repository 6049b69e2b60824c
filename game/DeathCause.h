#pragma once
// The texts of a death from the server's killer field: the cause shown on a dead player's name tag and
// will panel, and the line of the morning report. A killer field is a role id, a negative code, or
// several of them joined by "_". Fields that are not numbers read as no cause ("-"), never an error.

#include <functional>
#include <string>
#include <string_view>

namespace morvik::game {

class CRoleHandler;

// The role lookups the texts need; a missing handler answers as for an unknown role.
struct RoleLookup {
    std::function<int(int)> team;
    std::function<std::string(int)> name;
    std::function<std::string(int)> deathReportLabel;

    static RoleLookup Of(const CRoleHandler* handler);
};

struct DeathLine {
    std::string text;
    bool wraps = false;
};

// The cause text of a killer field.
std::string CauseText(std::string_view killer, const RoleLookup& roles);
// The morning report's line for a player of that name.
DeathLine ReportLine(std::string_view name, std::string_view killer, const RoleLookup& roles);
// The text without its last `count` code points.
std::string DropLastCodePoints(std::string text, size_t count);

} // namespace morvik::game
