/*
 * Passes the address to SDL unchanged; a non-zero answer becomes a log warning, and the caller is
 * not told.
 */
#include "desktop/lib/SdlUrlHandler.h"

#include "engine/Log.h"

#include <SDL.h>

namespace morvik::desktop {

void SdlUrlHandler::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::Log::Warning(std::string("SdlUrlHandler: the desktop could not open the page: ") +
                             SDL_GetError());
}

} // namespace morvik::desktop
