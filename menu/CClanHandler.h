#pragma once
// CClanHandler: the clan room: the clan's info, its members and the room's lobby texts.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

struct ClanInfo {
    std::string name;
    int32_t trophies = 0;
    int32_t canAdd = 0;
    int32_t iPublic = 0;
};
struct ClanMember {
    std::string name;
    int32_t status = 0;
    int32_t logo = 0;
    int32_t isHost = 0;
    int32_t id = 0;
    std::string vip;
};

class CClanHandler final : public engine::Component {
public:
    static inline CClanHandler* ClanHandler = nullptr;

    bool isInClan = false;
    ClanInfo info;
    std::vector<ClanMember> members;
    bool isHost = false;
    std::string lobbyText, lobbyButtText;
    std::string txt_LobbyCount;
    int32_t closed = 0;

    void SetUpClanInfo(ClanInfo clan) { info = std::move(clan); }
    void SetClanMembers(std::vector<ClanMember> list) { members = std::move(list); }
    void ShitImClanHost() { isHost = true; }
    void SetTheText(std::string txt) { lobbyText = std::move(txt); }
    void SetTheButtText(std::string txt) { lobbyButtText = std::move(txt); }
    void CloseCLan() { ++closed; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
