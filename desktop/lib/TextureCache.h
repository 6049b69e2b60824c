#pragma once
// TextureCache: the SDL textures made from the engine's textures, uploaded once per texture id. A
// texture not drawn for kIdleFrames frames is dropped, since the engine does not say when its textures
// die and ids are never reused. Main thread only; lives no longer than its renderer.

#include "desktop/lib/SdlTypes.h"

#include <cstdint>
#include <unordered_map>

namespace morvik::engine {
class Texture;
}

namespace morvik::desktop {

class TextureCache {
public:
    static constexpr uint64_t kIdleFrames = 600;

    explicit TextureCache(SDL_Renderer& renderer) : m_renderer(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The uploaded texture; nullptr (logged once) when SDL cannot make it.
    SDL_Texture* Get(const engine::Texture& texture);
    // Ends a frame: drops what has not been drawn for a while.
    void EndFrame();

    size_t size() const { return m_textures.size(); }
    uint64_t uploads() const { return m_uploads; }

private:
    struct Entry {
        SdlTexturePtr texture;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer& m_renderer;
    std::unordered_map<uint64_t, Entry> m_textures;
    uint64_t m_frame = 0;
    uint64_t m_uploads = 0;
};

} // namespace morvik::desktop
