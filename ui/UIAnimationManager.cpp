/*
 * Runs lists of named operations on screen animators. The public calls each pick a list and pass
 * it to Run, which looks up target and method by name as it reaches each action.
 */
#include "ui/UIAnimationManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace morvik::ui {

void UIAnimationManager::Start() {
    Close();
}

void UIAnimationManager::Run(const ActionList& list) {
    for (const auto& action : list) {
        auto* target = action.target.Get();
        // An action whose handle yields no animator is skipped without a log line; the rest of the
        // list still runs.
        if (!target)
            continue;
        if (auto method = target->Method(action.method))
            method();
        else
            engine::Log::Error("UIAnimationManager: " + gameObject().Path() + ": the animator has no \"" +
                               action.method + "\"");
    }
}

void UIAnimationManager::Open() {
    Run(open);
}

void UIAnimationManager::Close() {
    Run(close);
}

void UIAnimationManager::Extra(int i) {
    // The sign is tested before the cast, which would turn -1 into a huge index. With two extras,
    // 0 and 1 pass.
    if (i < 0 || static_cast<size_t>(i) >= extras.size()) {
        engine::Log::Error("UIAnimationManager: " + gameObject().Path() + " has no page " +
                           std::to_string(i) + " (it has " + std::to_string(extras.size()) + ")");
        return;
    }
    Run(extras[static_cast<size_t>(i)]);
}

void UIAnimationManager::OnOpened() {
    Run(onOpened);
}

void UIAnimationManager::OnClosed() {
    Run(onClosed);
}

} // namespace morvik::ui
