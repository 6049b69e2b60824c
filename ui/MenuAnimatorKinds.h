#pragma once
// The menu's screen animators that differ only in their steps: one row each, naming its operations (Open,
// Close and its pages, in the order of the manager's extras) and the steps it runs when created. One
// StepAnimator plays any row; the layout file names the row by its "type".

#include "ui/AnimatorStep.h"

#include <string_view>
#include <vector>

namespace morvik::ui {

struct AnimatorOperation {
    std::string_view name;
    std::vector<AnimatorStep> steps;
};

struct StepAnimatorKind {
    std::string_view name;
    std::vector<AnimatorOperation> operations;
    std::vector<AnimatorStep> onCreate = {};
    // The setting that holds d.
    std::string_view timeKey = "duration";
};

const std::vector<StepAnimatorKind>& MenuAnimatorKinds();
// nullptr for a name no row has.
const StepAnimatorKind* FindMenuAnimatorKind(std::string_view name);

} // namespace morvik::ui
