#pragma once
// CInGameRoleGuideUIHandler: the role guide of the match; it lists the roles present.

#include "engine/Component.h"

#include <string>
#include <vector>

namespace morvik::game {

class CInGameRoleGuideUIHandler final : public engine::Component {
public:
    static inline CInGameRoleGuideUIHandler* instance = nullptr;

    std::vector<std::string> rolewMojuds;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
