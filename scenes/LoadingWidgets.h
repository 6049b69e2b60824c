#pragma once
// The widgets of the loading screen (resources/screens/loading/loading.json) that the scene's
// components use, bound by path. Null where binding failed; the binder holds the reason.

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutBinder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string_view>

namespace morvik::scenes {

inline constexpr std::string_view kLoadingScreen = "loading/loading";

struct LoadingWidgets {
    engine::ui::RectTransform* safeArea = nullptr;
    engine::ui::Image* img_Loading = nullptr;
    engine::ui::Text* txt_log = nullptr;
    engine::GameObject* obj_Loading = nullptr;
    engine::ui::Button* obj_tryAgain = nullptr;
    engine::GameObject* obj_Update = nullptr;
    engine::ui::Button* butt_update = nullptr;
    engine::GameObject* obj_Downloader = nullptr;
    engine::ui::Image* img_DownloaderBar = nullptr;
};

LoadingWidgets BindLoadingWidgets(engine::ui::LayoutBinder& binder);

} // namespace morvik::scenes
