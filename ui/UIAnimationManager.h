#pragma once
// UIAnimationManager: how code opens, closes and switches the pages of a screen. It holds lists of
// actions (an animator and one of its public operations, in order) and runs them; code never tweens a
// screen itself. The lists come from the screen's layout file (resources/screens/README.md).
//
// When created it runs its close list once (at its first frame), so every screen starts closed from the
// state its file left it in. It keeps no open or closed flag: a screen is what its last list made it.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui/ScreenAnimator.h"

#include <string>
#include <vector>

namespace morvik::ui {

class UIAnimationManager final : public engine::Component {
public:
    struct Action {
        engine::Handle<ScreenAnimator> target;
        std::string method;
    };
    using ActionList = std::vector<Action>;

    ActionList open;
    ActionList close;
    // Entry i is run by Extra(i): the screen's pages.
    std::vector<ActionList> extras;
    ActionList onOpened;
    ActionList onClosed;

    void Open();
    void Close();
    // A page outside `extras` is logged and nothing runs.
    void Extra(int i);
    void OnOpened();
    void OnClosed();

protected:
    void Start() override;

private:
    void Run(const ActionList& list);
};

} // namespace morvik::ui
