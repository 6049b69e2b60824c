#pragma once
// LobbyChat: the waiting room's chat. A send is cleaned of the line's separators and trimmed first; an
// empty result sends nothing; within kCoolDownSeconds of the last send only a local slow-down line is
// added. Every line, the player's own included, comes back from the server and is shown as plain text.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace morvik::menu {

class LobbyChat final : public engine::Component {
public:
    static constexpr int kCoolDownSeconds = 3;
    static constexpr std::string_view kSlowDown = "لطفا آهسته تر چت کنید!";

    static inline LobbyChat* instance = nullptr;

    // Set by the scene; each may be missing.
    engine::Handle<engine::ui::InputField> if_lobbyChat;
    engine::Handle<engine::ui::Text> txt_lobbyChat;

    // The lines so far, joined by "\n".
    std::string text;
    bool isLobbyChatCD = false;

    // The send button: sends the input's text.
    void SendLobbyChat();
    void AddLobbyChat(std::string_view line);
    // The finding screen opens with an empty chat.
    void Clear();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CoolDown();
    void Show();
};

} // namespace morvik::menu
