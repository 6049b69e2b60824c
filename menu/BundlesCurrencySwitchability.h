#pragma once
// BundlesCurrencySwitchability: whether bundles may be paid in either currency.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

class BundlesCurrencySwitchability final : public engine::Component {
public:
    static inline BundlesCurrencySwitchability* instance = nullptr;

    bool enabled = false;

    void SwitchSwitchabilty(bool enable) { enabled = enable; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
