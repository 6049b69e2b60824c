#pragma once
// MenuDispatch: the menu link's dispatch table, reached by the link through the scene's MenuSceneSeams.
// Every accepted command has one handler, in the rows file of its owner (MenuReceivedList.h), joined
// into one constexpr table; a command not in it is ignored. A
// handler parses its whole message before it changes anything, so a message that fails half-way (and
// is reported by the link) leaves every list as it was.

#include "engine/Component.h"
#include "menu/MenuReceived.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace morvik::net {
class CMenuSvLink;
class MessageLine;
} // namespace morvik::net

namespace morvik::menu {

class MenuDispatch final : public engine::Component {
public:
    static inline MenuDispatch* instance = nullptr;

    using Handler = void (*)(net::CMenuSvLink&, const net::MessageLine&);

    static std::optional<MenuReceived> Find(std::string_view command);
    // Calls the command's handler; false when the command is not in the table. A failing handler throws.
    bool Dispatch(net::CMenuSvLink& link, const net::MessageLine& line);

    // Messages whose handler ran to its end, per command.
    uint64_t HandledCount(MenuReceived command) const { return m_handled[static_cast<size_t>(command)]; }

    static bool IsRegistrationInProgress();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<uint64_t, kMenuReceivedCount> m_handled{};
};

} // namespace morvik::menu
