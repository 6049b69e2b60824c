#pragma once
// StepAnimator: plays one row of the menu's animator table (MenuAnimatorKinds.h): its operations are the
// row's, each a list of steps on the fields the row names, over the tween time d of its settings. The
// steps run on the engine's tweens and canvas groups, fire and forget: an operation started while another
// runs starts from the current values and cancels nothing.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Vector2.h"
#include "ui/MenuAnimatorKinds.h"
#include "ui/ScreenAnimator.h"

#include <map>
#include <string>
#include <vector>

namespace morvik::ui {

class StepAnimator final : public ScreenAnimator {
public:
    explicit StepAnimator(const StepAnimatorKind& kind) : m_kind(kind) {}

    const StepAnimatorKind& kind() const { return m_kind; }
    float duration = 0.3f;
    // The sizes SizeSetting steps pick from.
    std::vector<engine::Vector2> size;
    // The fields by name; set by Configure (or a test).
    std::map<std::string, engine::Handle<engine::GameObject>, std::less<>> fields;

    std::string_view Name() const override { return m_kind.name; }
    std::function<void()> Method(std::string_view name) override;
    void Configure(AnimatorSetup& setup) override;
    // Runs the operation of that name; false when the row has none.
    bool Run(std::string_view name);

protected:
    void Start() override;

private:
    void Play(const std::vector<AnimatorStep>& steps);
    void Play(const AnimatorStep& step);

    const StepAnimatorKind& m_kind;
};

} // namespace morvik::ui
