#pragma once
// FontLibrary: the client's TrueType faces opened through SDL_ttf at each size asked for, and the
// metrics text layout reads from them. DejaVu Sans draws everything; when Noto Sans Arabic is there
// it draws the Arabic-script runs instead (the shaper's presentation forms included), with the
// spaces, digits and signs between them. Lines keep DejaVu's height and baseline, so a screen laid
// out for one face fits with the other. It holds SDL_ttf initialised for as long as it lives.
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
#include <utility>
#include <vector>

namespace morvik::desktop {

class FontLibrary final : public TextMetrics {
    struct Key {};

public:
    enum class Face { Main, Persian };

    // A stretch of text drawn in one face.
    struct Run {
        std::string_view text;
        Face face = Face::Main;
    };

    // Where Debian and its neighbours put DejaVu Sans; MORVIK_FONT, when set, is tried first.
    static constexpr std::array<std::string_view, 4> kSearchPaths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    // Noto Sans Arabic from fonts-noto-core.
    static constexpr std::array<std::string_view, 2> kPersianSearchPaths = {
        "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf",
        "/usr/share/fonts/noto/NotoSansArabic-Regular.ttf",
    };
    static constexpr std::string_view kEnvironmentVariable = "MORVIK_FONT";
    static constexpr int kMaxSize = 400;

    static std::optional<std::filesystem::path> FindDefault();
    static std::optional<std::filesystem::path> FindPersian();
    // Fails with "FontLibrary: ..." when SDL_ttf cannot start or the main file is not a font it reads.
    // A Persian face that does not open is logged and left out.
    static Result<std::unique_ptr<FontLibrary>> Open(const std::filesystem::path& file,
                                                     std::optional<std::filesystem::path> persian = {});

    FontLibrary(Key, std::filesystem::path file);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() override;

    bool hasPersianFace() const { return m_persianFile.has_value(); }

    // The face at a size clamped to 1..kMaxSize; nullptr if SDL_ttf cannot open it at that size.
    TTF_Font* At(int size, Face face = Face::Main);
    // The text cut into runs by face, in order; one Main run without a Persian face.
    std::vector<Run> Runs(std::string_view utf8);
    // Pixels to move a run of the face down so that its baseline meets the main face's.
    int BaselineShift(int size, Face face);

    float Width(std::string_view utf8, int fontSize) override;
    float LineHeight(int fontSize) override;

private:
    float RunWidth(std::string_view utf8, int fontSize, Face face);

    std::filesystem::path m_file;
    std::optional<std::filesystem::path> m_persianFile;
    std::map<std::pair<Face, int>, TtfFontPtr> m_fonts;
};

} // namespace morvik::desktop
