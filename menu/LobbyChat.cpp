/*
 * Sends chat lines at a limited rate and keeps the shown text as one growing string, redrawn whole
 * after each change.
 */
#include "menu/LobbyChat.h"

#include "menu/CMenuUIHandle.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"
#include "net/MessageLine.h"

namespace morvik::menu {

void LobbyChat::Awake() {
    ClaimSingleton(this, instance, "LobbyChat");
}

void LobbyChat::OnDestroy() {
    ReleaseSingleton(this, instance);
}

void LobbyChat::SendLobbyChat() {
    auto* input = if_lobbyChat.Get();
    if (!input)
        return;
    // Cleaned before the cool-down test, so a blank send stays silent instead of adding the
    // slow-down line.
    const std::string line = net::TT(input->text());
    if (line.empty())
        return;
    if (isLobbyChatCD) {
        // Returns with the input untouched, so the player can send the same text again later.
        AddLobbyChat(kSlowDown);
        return;
    }
    auto* shell = CMenuUIHandle::MenuUIHandle;
    if (auto* link = shell ? shell->link.Get() : nullptr)
        link->SendLobbyChat(line);
    input->SetText("");
    // Set before the routine starts; CoolDown clears it after three waits of one second.
    isLobbyChatCD = true;
    StartRoutine(CoolDown());
}

engine::Routine LobbyChat::CoolDown() {
    for (int i = 0; i < kCoolDownSeconds; ++i)
        co_await engine::WaitSeconds{1};
    isLobbyChatCD = false;
}

void LobbyChat::AddLobbyChat(std::string_view line) {
    if (!text.empty())
        text += '\n';
    text += line;
    Show();
}

void LobbyChat::Clear() {
    text.clear();
    Show();
}

void LobbyChat::Show() {
    if (auto* shown = txt_lobbyChat.Get()) {
        shown->SetRichText(false);
        shown->SetText(text);
    }
}

} // namespace morvik::menu
