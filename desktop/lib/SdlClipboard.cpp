/*
 * SDL answers 0 on success; on any other result, SDL's own error text goes into the log.
 */
#include "desktop/lib/SdlClipboard.h"

#include "engine/Log.h"

#include <SDL.h>

namespace morvik::desktop {

void SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::Log::Warning(std::string("SdlClipboard: the desktop took no text: ") + SDL_GetError());
}

} // namespace morvik::desktop
