#pragma once
// CAdHandler: rewarded adverts: the token to show with and the advert to prepare.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

class CAdHandler final : public engine::Component {
public:
    static inline CAdHandler* AdHandler = nullptr;

    std::optional<int32_t> lastVideoToken;
    int32_t prepared = 0;

    void ShowVideo(int32_t token) { lastVideoToken = token; }
    void PrepareVideo() { ++prepared; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
