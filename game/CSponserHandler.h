#pragma once
// CSponserHandler: the sponsor shown during the match and the one shown at its end.

#include "engine/Component.h"

#include <string>

namespace morvik::game {

struct Sponsor {
    std::string name;
    std::string format;
    std::string link;
};

class CSponserHandler final : public engine::Component {
public:
    static inline CSponserHandler* Sponser = nullptr;

    Sponsor shown;
    Sponsor endSponsor;
    bool isShowing = false;

    void ShowAd(std::string name, std::string format) {
        shown = {std::move(name), std::move(format), {}};
        isShowing = true;
    }
    void ShowEndSponser(std::string name, std::string format, std::string link) {
        endSponsor = {std::move(name), std::move(format), std::move(link)};
    }
    void StopAd() { isShowing = false; }

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace morvik::game
