#pragma once
// SdlUrlHandler: opens a page in the desktop's handler for its scheme (the browser, the mail
// program) through SDL_OpenURL. A failure is logged; the game goes on. Main thread only.

#include "engine/UrlHandler.h"

namespace morvik::desktop {

class SdlUrlHandler final : public engine::UrlHandler {
public:
    void Open(const std::string& url) override;
};

} // namespace morvik::desktop
