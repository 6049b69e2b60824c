#pragma once
// LoadableButton: a button that turns into a square spinner while its request waits for the server.
// Loading(true) shrinks the box to a square of its height, stops the button taking clicks, fades the
// spinner in and the label out; Loading(false) undoes it. A call that matches the current state does
// nothing; a call that reverses a change still running takes over from where it got to. Main thread only.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>

namespace morvik::ui {

class LoadableButton final : public engine::Component {
public:
    // Set by the scene.
    engine::Handle<engine::ui::Text> text;
    engine::Handle<engine::ui::Button> butt;
    engine::Handle<engine::ui::RectTransform> rect;
    // The spinner's group.
    engine::Handle<engine::ui::CanvasGroup> loading;

    // The box size at rest, taken when the component starts.
    engine::ui::Vector2 size{};
    // Loading now.
    bool state = false;

    void Loading(bool on);

protected:
    void Start() override;

private:
    // Records the size and hides the spinner, once, before the first change.
    void SetUp();
    void KillTweens();

    std::array<engine::TweenHandle, 3> m_tweens;
    bool m_setUp = false;
};

} // namespace morvik::ui
