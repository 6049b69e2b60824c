/*
 * Turns a received line into one handler call: the command word is looked up among the names, and
 * the enum value found indexes a constexpr table of function pointers built from the same list.
 * The component itself holds only the per-command counts.
 */
#include "menu/MenuDispatch.h"

#include "engine/CommandTable.h"
#include "menu/MenuRows.h"
#include "menu/MenuSingleton.h"
#include "menu/StartMenuHandler.h"
#include "net/MessageLine.h"

namespace morvik::menu {

namespace {

struct Row {
    MenuReceived command;
    MenuDispatch::Handler handler;
};

// One row per command of the list, each to its owner's handler On<command>.
constexpr std::array<Row, kMenuReceivedCount> kTable = {{
#define MORVIK_MENU_RECEIVED(owner, name) {MenuReceived::name, &rows::owner::On##name},
#include "menu/MenuReceivedList.h"
#undef MORVIK_MENU_RECEIVED
}};

// Dispatch indexes the table by enum value without comparing commands, so a row out of place would
// run another command's handler.
static_assert(engine::RowsInOrder(kTable), "one row per command, in the command order");

} // namespace

std::optional<MenuReceived> MenuDispatch::Find(std::string_view command) {
    return engine::FindCommand<MenuReceived>(kMenuReceivedNames, command);
}

bool MenuDispatch::Dispatch(net::CMenuSvLink& link, const net::MessageLine& line) {
    auto command = Find(line.command());
    if (!command)
        return false;
    auto index = static_cast<size_t>(*command);
    kTable[index].handler(link, line);
    // Counted after the call, so a handler that throws leaves its count unchanged.
    ++m_handled[index];
    return true;
}

// Static, so it needs no dispatch instance; with no start menu, or a destroyed one, the answer is
// false.
bool MenuDispatch::IsRegistrationInProgress() {
    auto* start = StartMenuHandler::instance;
    return start && !start->destroyed() && start->registrationInProgress;
}

void MenuDispatch::Awake() {
    ClaimSingleton(this, instance, "MenuDispatch");
}

void MenuDispatch::OnDestroy() {
    ReleaseSingleton(this, instance);
}

} // namespace morvik::menu
