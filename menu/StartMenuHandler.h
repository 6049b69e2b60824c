#pragma once
// StartMenuHandler: the start screen: registration, phone sign-up and password reset.

#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvik::menu {

struct Credentials3 {
    std::string a, b, c;
};

class StartMenuHandler final : public engine::Component {
public:
    static inline StartMenuHandler* instance = nullptr;

    bool registrationInProgress = false;
    bool isStartFinishRegister = false;
    // The last of each call, as received.
    std::optional<std::pair<std::string, std::string>> lastFinishedRegistration;
    // userID, password, username as received.
    std::optional<Credentials3> lastRegistered;
    std::optional<std::pair<std::string, std::string>> lastCodeSent;
    std::string lastNavigation;
    // pass, userID, username as received.
    std::optional<Credentials3> lastPasswordReset;

    void B2RegisterationFinished(std::string username, std::string password) {
        lastFinishedRegistration.emplace(std::move(username), std::move(password));
    }
    void B2Registered(std::string userID, std::string password, std::string username) {
        lastRegistered = Credentials3{std::move(userID), std::move(password), std::move(username)};
    }
    void B1CodeSentRegister(std::string number, std::string userID) {
        lastCodeSent.emplace(std::move(number), std::move(userID));
    }
    void Navigate(std::string page) { lastNavigation = std::move(page); }
    void C3PassResetCompelete(std::string pass, std::string userID, std::string username) {
        lastPasswordReset = Credentials3{std::move(pass), std::move(userID), std::move(username)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
