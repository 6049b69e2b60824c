/*
 * Uploads an engine texture on its first Get and hands back the same SDL texture afterwards,
 * stamping the entry with the current frame; EndFrame moves that count on and erases stale
 * entries. The cache keeps ownership of what Get returns.
 */
#include "desktop/lib/TextureCache.h"

#include "engine/Log.h"
#include "engine/Texture.h"

#include <string>

namespace morvik::desktop {

SDL_Texture* TextureCache::Get(const engine::Texture& texture) {
    auto found = m_textures.find(texture.id());
    if (found != m_textures.end()) {
        found->second.lastUsed = m_frame;
        return found->second.texture.get();
    }
    // A failed upload is remembered as null so it is not retried (and logged) every frame.
    Entry& entry = m_textures[texture.id()];
    entry.lastUsed = m_frame;
    if (texture.width() <= 0 || texture.height() <= 0)
        return nullptr;
    SdlTexturePtr made(SDL_CreateTexture(&m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.width(), texture.height()));
    // Four bytes a pixel, rows packed: a width of 100 gives a pitch of 400.
    if (!made || SDL_UpdateTexture(made.get(), nullptr, texture.rgba().data(), texture.width() * 4) != 0) {
        engine::Log::Error("TextureCache: cannot upload texture '" + texture.name() + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(made.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    ++m_uploads;
    entry.texture = std::move(made);
    return entry.texture.get();
}

void TextureCache::EndFrame() {
    ++m_frame;
    // Last used in frame 100, an entry lasts through frame 700; failed ones age likewise.
    std::erase_if(m_textures,
                  [this](const auto& item) { return m_frame - item.second.lastUsed > kIdleFrames; });
}

} // namespace morvik::desktop
