#pragma once
// Every layout file's bindings, by screen name ("loading/loading"): the same function a scene builder
// runs after loading the file, so a test can run it over each file without starting the game.

#include "engine/ui/LayoutBinder.h"

#include <span>
#include <string_view>

namespace morvik::scenes {

struct ScreenBinding {
    std::string_view screen;
    void (*bind)(engine::ui::LayoutBinder& binder);
};

std::span<const ScreenBinding> ScreenBindings();

} // namespace morvik::scenes
