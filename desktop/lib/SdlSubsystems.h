#pragma once
// SdlSubsystems: SDL subsystems started for as long as it lives (SDL counts starts, so nested owners are
// fine). Started with SDL_INIT_EVENTS, SDL also turns SIGINT and SIGTERM into SDL_QUIT, which is how a
// headless run is stopped cleanly. Main thread only.

#include "platform/Result.h"

#include <cstdint>
#include <memory>

namespace morvik::desktop {

class SdlSubsystems {
    struct Key {};

public:
    // `flags` as for SDL_InitSubSystem. Fails with "SDL: ..." (no display for video, say).
    static Result<std::unique_ptr<SdlSubsystems>> Start(uint32_t flags);

    SdlSubsystems(Key, uint32_t flags) : m_flags(flags) {}
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;
    ~SdlSubsystems();

private:
    uint32_t m_flags;
};

} // namespace morvik::desktop
