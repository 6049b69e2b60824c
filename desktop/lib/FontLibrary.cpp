#include "desktop/lib/FontLibrary.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace morvik::desktop {

std::optional<std::filesystem::path> FontLibrary::FindDefault() {
    std::error_code ec;
    if (const char* chosen = std::getenv(std::string(kEnvironmentVariable).c_str()); chosen && *chosen) {
        if (std::filesystem::is_regular_file(chosen, ec))
            return std::filesystem::path(chosen);
        engine::Log::Warning("FontLibrary: " + std::string(kEnvironmentVariable) +
                             " names no file: " + chosen);
    }
    for (std::string_view candidate : kSearchPaths)
        if (std::filesystem::is_regular_file(candidate, ec))
            return std::filesystem::path(candidate);
    return std::nullopt;
}

Result<std::unique_ptr<FontLibrary>> FontLibrary::Open(const std::filesystem::path& file) {
    if (TTF_Init() != 0)
        return MakeError(std::string("FontLibrary: SDL_ttf did not start: ") + TTF_GetError());
    // From here the destructor owns the TTF_Init reference.
    auto fonts = std::make_unique<FontLibrary>(Key{}, file);
    if (!fonts->At(14))
        return MakeError("FontLibrary: cannot open '" + file.string() + "': " + TTF_GetError());
    return fonts;
}

FontLibrary::FontLibrary(Key, std::filesystem::path file) : m_file(std::move(file)) {}

FontLibrary::~FontLibrary() {
    m_fonts.clear();
    TTF_Quit();
}

TTF_Font* FontLibrary::At(int size) {
    size = std::clamp(size, 1, kMaxSize);
    auto found = m_fonts.find(size);
    if (found != m_fonts.end())
        return found->second.get();
    TtfFontPtr font(TTF_OpenFont(m_file.c_str(), size));
    if (!font)
        return nullptr;
    TTF_Font* raw = font.get();
    m_fonts.emplace(size, std::move(font));
    return raw;
}

float FontLibrary::Width(std::string_view utf8, int fontSize) {
    TTF_Font* font = At(fontSize);
    if (!font || utf8.empty())
        return 0;
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0)
        return 0;
    return static_cast<float>(width);
}

float FontLibrary::LineHeight(int fontSize) {
    TTF_Font* font = At(fontSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(fontSize);
}

} // namespace morvik::desktop
