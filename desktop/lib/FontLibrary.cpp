/*
 * Finds the font files, opens them through SDL_ttf and measures text with them. Open starts
 * SDL_ttf and probes the faces; after that At opens a face at a size on the first request and
 * keeps it in a map that all measuring goes through. Width cuts the text into runs by script and
 * adds up their widths, each taken in the run's own face, while LineHeight reads the main face
 * alone.
 */
#include "desktop/lib/FontLibrary.h"

#include "engine/Log.h"
#include "platform/Utf.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <system_error>

namespace morvik::desktop {

namespace {

// The Arabic script's blocks, the presentation forms the shaper writes among them.
constexpr std::array<std::pair<char32_t, char32_t>, 6> kArabicBlocks = {{
    {0x0600, 0x06FF},
    {0x0750, 0x077F},
    {0x08A0, 0x08FF},
    {0xFB50, 0xFDFF},
    {0xFE70, 0xFEFE},
    {0x200C, 0x200D}, // zero-width non-joiner and joiner
}};

// Both ends of a block belong to it. The last presentation block stops at 0xFEFE, which leaves out
// the byte order mark U+FEFF.
bool IsArabic(char32_t point) {
    return std::any_of(kArabicBlocks.begin(), kArabicBlocks.end(),
                       [point](auto block) { return point >= block.first && point <= block.second; });
}

// Spaces, digits and signs go with the run they stand in.
bool IsNeutral(char32_t point) {
    return point < 0x80 && !((point >= 'A' && point <= 'Z') || (point >= 'a' && point <= 'z'));
}

// A stray continuation byte (0x80 to 0xBF) counts as 1, so the scan in Runs moves on whatever the
// input.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

std::optional<std::filesystem::path> FirstFile(std::span<const std::string_view> candidates) {
    std::error_code ec;
    for (std::string_view candidate : candidates)
        if (std::filesystem::is_regular_file(candidate, ec))
            return std::filesystem::path(candidate);
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> FontLibrary::FindDefault() {
    std::error_code ec;
    // An empty variable counts as unset. One that names no file is logged, and the search paths
    // are tried instead.
    if (const char* chosen = std::getenv(std::string(kEnvironmentVariable).c_str()); chosen && *chosen) {
        if (std::filesystem::is_regular_file(chosen, ec))
            return std::filesystem::path(chosen);
        engine::Log::Warning("FontLibrary: " + std::string(kEnvironmentVariable) +
                             " names no file: " + chosen);
    }
    return FirstFile(kSearchPaths);
}

std::optional<std::filesystem::path> FontLibrary::FindPersian() {
    return FirstFile(kPersianSearchPaths);
}

Result<std::unique_ptr<FontLibrary>> FontLibrary::Open(const std::filesystem::path& file,
                                                       std::optional<std::filesystem::path> persian) {
    if (TTF_Init() != 0)
        return MakeError(std::string("FontLibrary: SDL_ttf did not start: ") + TTF_GetError());
    // From here the destructor owns the TTF_Init reference.
    auto fonts = std::make_unique<FontLibrary>(Key{}, file);
    // The size is just a probe, but the font opened here stays in the map for later calls.
    if (!fonts->At(14))
        return MakeError("FontLibrary: cannot open '" + file.string() + "': " + TTF_GetError());
    if (persian) {
        // The path has to be set before the probe: without it At falls back to the main face, and
        // the probe would succeed without touching the Persian file.
        fonts->m_persianFile = std::move(persian);
        if (!fonts->At(14, Face::Persian)) {
            engine::Log::Warning("FontLibrary: cannot open '" + fonts->m_persianFile->string() +
                                 "'; Persian is drawn in the main face");
            fonts->m_persianFile.reset();
        }
    }
    return fonts;
}

FontLibrary::FontLibrary(Key, std::filesystem::path file) : m_file(std::move(file)) {}

FontLibrary::~FontLibrary() {
    // The fonts must be closed while SDL_ttf is still running. Left to the member's own
    // destruction, they would be closed after TTF_Quit.
    m_fonts.clear();
    TTF_Quit();
}

TTF_Font* FontLibrary::At(int size, Face face) {
    // The face is settled and the size clamped before the lookup, so requests that end up at the
    // same font share one entry: size 500 finds the one for 400.
    if (face == Face::Persian && !m_persianFile)
        face = Face::Main;
    size = std::clamp(size, 1, kMaxSize);
    auto found = m_fonts.find({face, size});
    if (found != m_fonts.end())
        return found->second.get();
    const std::filesystem::path& file = face == Face::Persian ? *m_persianFile : m_file;
    TtfFontPtr font(TTF_OpenFont(file.c_str(), size));
    // A failed open is not remembered, so the next call for this size tries again.
    if (!font)
        return nullptr;
    // Taken before the move empties the pointer. The map keeps ownership, and the font stays open
    // until the destructor clears it.
    TTF_Font* raw = font.get();
    m_fonts.emplace(std::pair{face, size}, std::move(font));
    return raw;
}

// The runs are views into the given text, which must outlive them. A neutral character joins the
// run before it, and at the very start it opens a Main run: "12 " followed by Arabic letters gives
// "12 " in Main and the letters in Persian.
std::vector<FontLibrary::Run> FontLibrary::Runs(std::string_view utf8) {
    if (!m_persianFile || utf8.empty())
        return {Run{utf8, Face::Main}};
    std::vector<Run> runs;
    size_t start = 0;
    std::optional<Face> current;
    for (size_t i = 0; i < utf8.size();) {
        // A sequence cut off by the end of the text is shortened to what is left.
        size_t length = std::min(SequenceLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        std::u32string point = platform::DecodeUtf8Lossy(utf8.substr(i, length));
        char32_t code = point.empty() ? U'\uFFFD' : point.front();
        if (!IsNeutral(code) || !current) {
            Face face = IsArabic(code) ? Face::Persian : Face::Main;
            if (current && face != *current) {
                runs.push_back({utf8.substr(start, i - start), *current});
                start = i;
            }
            current = face;
        }
        i += length;
    }
    runs.push_back({utf8.substr(start), current.value_or(Face::Main)});
    return runs;
}

// With an ascent of 20 in the main face and 16 in the other the result is 4; a taller ascent gives
// a negative shift, which is up.
int FontLibrary::BaselineShift(int size, Face face) {
    TTF_Font* main = At(size);
    TTF_Font* own = At(size, face);
    return main && own ? TTF_FontAscent(main) - TTF_FontAscent(own) : 0;
}

float FontLibrary::RunWidth(std::string_view utf8, int fontSize, Face face) {
    TTF_Font* font = At(fontSize, face);
    if (!font || utf8.empty())
        return 0;
    int width = 0;
    int height = 0;
    // SDL_ttf needs a terminated string, which a view into a longer text is not, hence the copy.
    if (TTF_SizeUTF8(font, std::string(utf8).c_str(), &width, &height) != 0)
        return 0;
    return static_cast<float>(width);
}

float FontLibrary::Width(std::string_view utf8, int fontSize) {
    float width = 0;
    for (const Run& run : Runs(utf8))
        width += RunWidth(run.text, fontSize, run.face);
    return width;
}

float FontLibrary::LineHeight(int fontSize) {
    TTF_Font* font = At(fontSize);
    // Without a font the size itself serves as the height, so lines still take up room.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(fontSize);
}

} // namespace morvik::desktop
