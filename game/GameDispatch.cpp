/*
 * Turns the command word of a received line into an index and calls the handler at that index of a
 * table built at compile time. The table and the names that Find searches are expanded from the
 * same command list, so one position serves for the enum value, the name, the row and the counter.
 */
#include "game/GameDispatch.h"

#include "engine/CommandTable.h"
#include "engine/Log.h"
#include "game/GameRows.h"
#include "game/MatchSingleton.h"
#include "net/CSvLink.h"
#include "net/MessageLine.h"

namespace morvik::game {

namespace {

struct Row {
    GameReceived command;
    GameDispatch::Handler handler;
};

// One row per command of the list, each to its owner's handler On<command>.
constexpr std::array<Row, kGameReceivedCount> kTable = {{
#define MORVIK_GAME_RECEIVED(owner, name) {GameReceived::name, &rows::owner::On##name},
#include "game/GameReceivedList.h"
#undef MORVIK_GAME_RECEIVED
}};

static_assert(engine::RowsInOrder(kTable), "one row per command, in the command order");

} // namespace

std::optional<GameReceived> GameDispatch::Find(std::string_view command) {
    return engine::FindCommand<GameReceived>(kGameReceivedNames, command);
}

bool GameDispatch::Dispatch(net::CSvLink& from, const net::MessageLine& line) {
    auto command = Find(line.command());
    if (!command)
        return false;
    auto index = static_cast<size_t>(*command);
    kTable[index].handler(from, line);
    // Counted after the call, so a handler that throws skips this line and leaves its counter
    // unchanged.
    ++m_handled[index];
    return true;
}

void GameDispatch::Awake() {
    ClaimMatchSingleton(this, instance, "GameDispatch");
}

void GameDispatch::OnDestroy() {
    ReleaseMatchSingleton(this, instance);
}

} // namespace morvik::game
