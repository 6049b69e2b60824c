/*
 * Holds the wheel's last known state for other code to read: each setter overwrites the stored
 * value and does nothing more. Nothing in the class counts nextFreeSeconds down or picks a winner;
 * Rotate just records the win it is given.
 */
#pragma once
// CWheelHandler: the lucky wheel: its slots, its timer and the turn it won.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

struct WheelSlot {
    std::string type;
    int32_t count = 0;
};
struct WheelWin {
    int32_t winner = 0;
    std::string info, type;
    int32_t count = 0;
};

class CWheelHandler final : public engine::Component {
public:
    // Null until Awake claims it, so test it before use.
    static inline CWheelHandler* WheelHandler = nullptr;

    std::vector<WheelSlot> slots;
    int32_t nextFreeSeconds = 0;
    bool isFree = false;
    int32_t price = 0;
    // Empty until the first Rotate; later wins replace it.
    std::optional<WheelWin> lastWin;

    void SetUpWheel(std::vector<WheelSlot> list) { slots = std::move(list); }
    void StartWheelTimer(int32_t secs) { nextFreeSeconds = secs; }
    void SetWheelMode(bool free, int32_t cost) {
        isFree = free;
        price = cost;
    }
    void Rotate(WheelWin win) { lastWin = std::move(win); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
