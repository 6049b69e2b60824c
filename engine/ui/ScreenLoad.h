#pragma once
// Loading one screen: its layout file built under a scene or an object, then bound. A bad file or a bad
// binding is logged and what could not be bound stays null, so the controllers run blind rather than
// the game stopping.

#include "engine/Log.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/LayoutTree.h"

#include <string_view>

namespace morvik::engine::ui {

template <typename Widgets>
struct LoadedScreen {
    Widgets widgets{};
    // Null when the file did not load.
    LayoutTree* tree = nullptr;
};

template <typename Widgets, typename Where, typename Bind>
LoadedScreen<Widgets> LoadScreen(std::string_view screen, Where& where, Bind bind) {
    auto tree = LayoutTree::Load(screen, where);
    if (!tree) {
        Log::Error(tree.error());
        return {};
    }
    LayoutBinder binder(**tree);
    LoadedScreen<Widgets> loaded{bind(binder), *tree};
    if (auto bound = binder.Finish(); !bound)
        Log::Error(bound.error());
    return loaded;
}

} // namespace morvik::engine::ui
