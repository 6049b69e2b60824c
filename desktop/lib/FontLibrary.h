#pragma once
// FontLibrary: one TrueType font file opened through SDL_ttf at each size asked for, and the metrics
// text layout reads from it. The client draws everything in DejaVu Sans, which covers the Arabic
// presentation forms the shaper produces. It holds SDL_ttf initialised for as long as it lives.
// Main thread only.

#include "desktop/lib/SdlTypes.h"
#include "desktop/lib/TextMetrics.h"
#include "platform/Result.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

namespace morvik::desktop {

class FontLibrary final : public TextMetrics {
    struct Key {};

public:
    // Where Debian and its neighbours put DejaVu Sans; MORVIK_FONT, when set, is tried first.
    static constexpr std::array<std::string_view, 4> kSearchPaths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    static constexpr std::string_view kEnvironmentVariable = "MORVIK_FONT";
    static constexpr int kMaxSize = 400;

    static std::optional<std::filesystem::path> FindDefault();
    // Fails with "FontLibrary: ..." when SDL_ttf cannot start or the file is not a font it reads.
    static Result<std::unique_ptr<FontLibrary>> Open(const std::filesystem::path& file);

    FontLibrary(Key, std::filesystem::path file);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() override;

    // The font at a size clamped to 1..kMaxSize; nullptr if SDL_ttf cannot open it at that size.
    TTF_Font* At(int size);

    float Width(std::string_view utf8, int fontSize) override;
    float LineHeight(int fontSize) override;

private:
    std::filesystem::path m_file;
    std::map<int, TtfFontPtr> m_fonts;
};

} // namespace morvik::desktop
