#pragma once
// CClanChatManager: the clan chat: the lines the server and the members wrote.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

struct ClanChatMsg {
    std::string msg, username;
    int32_t logo = 0;
    std::string date, userID;
    bool fromServer = false;
};

class CClanChatManager final : public engine::Component {
public:
    static inline CClanChatManager* ClanChatManager = nullptr;

    std::string myUsername;
    std::vector<ClanChatMsg> messages;

    void AddServerMsg(std::string msg) { messages.push_back({std::move(msg), {}, 0, {}, {}, true}); }
    void AddChatMsg(std::string msg, std::string username, int32_t logo, std::string date,
                    std::string userID) {
        messages.push_back(
            {std::move(msg), std::move(username), logo, std::move(date), std::move(userID), false});
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
