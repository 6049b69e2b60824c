/*
 * Pairs one successful SDL_InitSubSystem with one SDL_QuitSubSystem for the same flags; a failed
 * start makes no object, so nothing is quit.
 */
#include "desktop/lib/SdlSubsystems.h"

#include <SDL.h>

#include <string>

namespace morvik::desktop {

Result<std::unique_ptr<SdlSubsystems>> SdlSubsystems::Start(uint32_t flags) {
    if (SDL_InitSubSystem(flags) != 0)
        return MakeError(std::string("SDL: cannot start: ") + SDL_GetError());
    return std::make_unique<SdlSubsystems>(Key{}, flags);
}

SdlSubsystems::~SdlSubsystems() {
    SDL_QuitSubSystem(m_flags);
}

} // namespace morvik::desktop
