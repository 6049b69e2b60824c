#pragma once
// GameDispatch: the game link's dispatch table, reached by the link through the scene's seams. Every accepted
// command has one handler, in the rows file of its owner (GameReceivedList.h), joined into one constexpr
// table; a command not in it is ignored. A failing handler throws; the link reports the message and goes on.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/GameReceived.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace morvik::net {
class CSvLink;
class MessageLine;
} // namespace morvik::net

namespace morvik::game {

class GameDispatch final : public engine::Component {
public:
    static inline GameDispatch* instance = nullptr;

    using Handler = void (*)(net::CSvLink&, const net::MessageLine&);

    static std::optional<GameReceived> Find(std::string_view command);
    // Calls the command's handler; false when the command is not in the table. A failing handler throws.
    bool Dispatch(net::CSvLink& from, const net::MessageLine& line);

    // Messages whose handler ran to its end, per command.
    uint64_t HandledCount(GameReceived command) const { return m_handled[static_cast<size_t>(command)]; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::array<uint64_t, kGameReceivedCount> m_handled{};
};

} // namespace morvik::game
