/*
 * Holds the latest notification JSON as unparsed text: SetNotifications replaces the whole string,
 * and other code can reach the component through instance, which starts out null.
 */
#pragma once
// CNotificationsManager: the local notifications the server schedules.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

class CNotificationsManager final : public engine::Component {
public:
    static inline CNotificationsManager* instance = nullptr;

    std::string notificationsJson;

    void SetNotifications(std::string json) { notificationsJson = std::move(json); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
