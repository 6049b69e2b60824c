#pragma once
// StartMenuHandler: the start screen: registration, phone sign-up and password reset.

#include "engine/Component.h"

#include <array>
#include <cstdint>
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
    std::vector<std::pair<std::string, std::string>> finishedRegistrations;
    // userID, password, username as received.
    std::vector<Credentials3> registered;
    std::vector<std::pair<std::string, std::string>> codesSent;
    std::vector<std::string> navigations;
    // pass, userID, username as received.
    std::vector<Credentials3> passwordResets;

    void B2RegisterationFinished(std::string username, std::string password) {
        finishedRegistrations.emplace_back(std::move(username), std::move(password));
    }
    void B2Registered(std::string userID, std::string password, std::string username) {
        registered.push_back({std::move(userID), std::move(password), std::move(username)});
    }
    void B1CodeSentRegister(std::string number, std::string userID) {
        codesSent.emplace_back(std::move(number), std::move(userID));
    }
    void Navigate(std::string page) { navigations.push_back(std::move(page)); }
    void C3PassResetCompelete(std::string pass, std::string userID, std::string username) {
        passwordResets.push_back({std::move(pass), std::move(userID), std::move(username)});
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::menu
