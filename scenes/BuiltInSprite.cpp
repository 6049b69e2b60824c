/*
 * Loads the named bytes, decodes them into a texture and cuts one sprite from its full width and
 * height. Each step runs only if the one before it succeeded.
 */
#include "scenes/BuiltInSprite.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

#include <memory>
#include <string>

namespace morvik::scenes {

std::optional<engine::Sprite> BuiltInSprite(std::string_view name, engine::Vector2 pivot) {
    auto bytes = engine::Resources::LoadBytes(name);
    if (!bytes) {
        engine::Log::Warning("Scene: no built-in picture " + std::string(name));
        return std::nullopt;
    }
    auto texture = engine::Texture::LoadImage(*bytes, std::string(name));
    if (!texture) {
        engine::Log::Warning("Scene: " + texture.error());
        return std::nullopt;
    }
    // The texture moves into shared ownership first, because its size is read and the sprite
    // created through this pointer, not the emptied result.
    std::shared_ptr<const engine::Texture> shared = std::move(texture).value();
    auto sprite =
        engine::Sprite::Create(shared, {0, 0, shared->width(), shared->height()}, pivot, std::string(name));
    if (!sprite) {
        engine::Log::Warning("Scene: " + sprite.error());
        return std::nullopt;
    }
    return std::move(sprite).value();
}

} // namespace morvik::scenes
