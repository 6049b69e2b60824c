#pragma once
// CAddPhoneNumberPanel: binding a phone number to the account.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

class CAddPhoneNumberPanel final : public engine::Component {
public:
    static inline CAddPhoneNumberPanel* instance = nullptr;

    int32_t tokensSent = 0;
    int32_t numbersAdded = 0;
    bool settingButton = false;
    bool rewardButton = false;

    void OnTokenSent() { ++tokensSent; }
    void OnPhoneNumberAdded() { ++numbersAdded; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
