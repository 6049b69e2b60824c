/*
 * Draws a text command with its selection and caret, keeping two caches so that an unchanged text
 * need not be laid out or rasterised each frame. Draw scales the text, gets a TextBlock from
 * LayoutOf and passes it to DrawGlyphs, which splits pieces into runs by font face and fetches a
 * texture for each from RenderedPiece. Position and alpha are in neither cache key; they are
 * applied while drawing. Draw holds the block by reference and asks for no second layout until it
 * is done.
 */
#include "desktop/lib/TextRenderer.h"

#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/ImageRenderer.h"
#include "desktop/lib/TextCaret.h"
#include "desktop/lib/TextScale.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace morvik::desktop {

using engine::ui::DrawCommand;

namespace {

// The shifted seed makes the result depend on order, so the same values in swapped fields
// generally hash differently.
size_t Combine(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Alpha is left out and the low byte stays 0, so a fading text keeps its texture key: 255, 128, 0
// packs to 0xFF800000.
uint32_t PackRgb(SDL_Color colour) {
    return (uint32_t{colour.r} << 24) | (uint32_t{colour.g} << 16) | (uint32_t{colour.b} << 8);
}

// The reverse layout with alpha in the low byte: 0xFF000080 gives red 1 and alpha 128/255, about
// 0.5.
engine::ui::Color UnpackRgba(uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

size_t TextRenderer::KeyHash::operator()(const TextureKey& key) const {
    size_t seed = std::hash<std::string>{}(key.text);
    seed = Combine(seed, static_cast<size_t>(key.fontSize));
    seed = Combine(seed, static_cast<size_t>(key.face));
    return Combine(seed, key.rgb);
}

size_t TextRenderer::KeyHash::operator()(const LayoutKey& key) const {
    size_t seed = std::hash<std::string>{}(key.text);
    for (int value : {key.fontSize, key.minSize, key.maxSize, key.width, key.height,
                      static_cast<int>(key.alignment), key.bestFit ? 1 : 0, key.richText ? 1 : 0})
        seed = Combine(seed, static_cast<size_t>(value));
    return seed;
}

TextRenderer::TextRenderer(SDL_Renderer& renderer, FontLibrary& fonts)
    : m_renderer(renderer), m_fonts(fonts) {}

const TextBlock& TextRenderer::LayoutOf(const DrawCommand& command, const engine::ui::TextDraw& draw) {
    engine::ui::Vector2 box = TextLayout::BoxOf(command.rect);
    // Holds what changes the line breaks, size or pieces. Colour tags count through the text
    // itself; the widget's own colour does not. The box is already rounded, so the casts drop no
    // fraction.
    LayoutKey key{
        std::string(draw.text),  draw.fontSize,  draw.minSize, draw.maxSize, static_cast<int>(box.x),
        static_cast<int>(box.y), draw.alignment, draw.bestFit, draw.richText};
    if (const TextBlock* found = m_layouts.Find(key))
        return *found;
    TextBlock block = TextLayout::Lay(draw.text, draw, box, m_fonts);
    return m_layouts.Insert(std::move(key), std::move(block));
}

const TextRenderer::Rendered* TextRenderer::RenderedPiece(std::string_view text, int fontSize, uint32_t rgb,
                                                          int face) {
    TextureKey key{std::string(text), fontSize, rgb, face};
    // A found entry without a texture is a remembered failure and is answered with null, without
    // another attempt.
    if (const Rendered* found = m_textures.Find(key))
        return found->texture ? found : nullptr;
    Rendered rendered;
    if (TTF_Font* font = m_fonts.At(fontSize, static_cast<FontLibrary::Face>(face))) {
        // Rasterised opaque; DrawGlyphs sets the real alpha on the texture before each copy.
        SDL_Color colour{static_cast<Uint8>(rgb >> 24), static_cast<Uint8>(rgb >> 16),
                         static_cast<Uint8>(rgb >> 8), 255};
        // Uses the key's own string because SDL_ttf needs a terminating zero, which a string_view
        // does not promise.
        SdlSurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), colour));
        if (surface) {
            rendered.texture.reset(SDL_CreateTextureFromSurface(&m_renderer, surface.get()));
            // The size is copied now, since the surface is freed at the end of this block.
            rendered.width = surface->w;
            rendered.height = surface->h;
            if (rendered.texture)
                SDL_SetTextureBlendMode(rendered.texture.get(), SDL_BLENDMODE_BLEND);
        }
    }
    // Counts attempts, failed ones included, but not answers from the cache.
    ++m_renders;
    // A failure is kept too (as no texture), so it is not retried every frame.
    const Rendered& stored = m_textures.Insert(std::move(key), std::move(rendered));
    return stored.texture ? &stored : nullptr;
}

void TextRenderer::FillRects(const DrawCommand& command, const std::vector<engine::ui::Rect>& rects,
                             engine::ui::Color colour) {
    SDL_Color sdl = ImageRenderer::ColourOf(colour, command.alpha);
    // SDL's default draw mode ignores alpha, so without this the selection would be filled solid.
    SDL_SetRenderDrawBlendMode(&m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&m_renderer, sdl.r, sdl.g, sdl.b, sdl.a);
    for (const engine::ui::Rect& rect : rects) {
        SDL_FRect to{command.rect.x + rect.x, command.rect.y + rect.y, rect.width, rect.height};
        SDL_RenderFillRectF(&m_renderer, &to);
    }
}

void TextRenderer::Draw(const DrawCommand& command) {
    // An empty text is still drawn when its caret is active, so an empty focused field can show
    // one.
    const engine::ui::CaretDraw& caret = command.caret;
    if (command.text.text.empty() && !caret.active)
        return;
    float scale = TextScale::Of(command);
    engine::ui::TextDraw draw = TextScale::OnScreen(command.text, scale);
    const TextBlock& block = LayoutOf(command, draw);
    std::optional<TextCaret> caretPlaces;
    // Built from the same block and the same scaled text as the glyphs, so the bar and the
    // selection line up with them.
    if (caret.active)
        caretPlaces.emplace(block, draw.text, caret, m_fonts);
    // The selection goes behind the glyphs, the caret over them.
    if (caretPlaces && caret.hasSelection())
        FillRects(command, caretPlaces->SelectionRects(caret.selectionFrom, caret.selectionTo),
                  kSelectionColour);
    DrawGlyphs(command, block);
    if (caretPlaces && caret.caretShown()) {
        // Rounded to whole pixels, with a floor of 1 so a small scale cannot make the caret
        // vanish.
        float width = std::max(1.0f, std::round(scale * kCaretWidth));
        FillRects(command, {caretPlaces->CaretRect(caret.caret, width)}, command.color);
    }
}

void TextRenderer::DrawGlyphs(const DrawCommand& command, const TextBlock& block) {
    float y = command.rect.y + block.top;
    for (const TextLine& line : block.lines) {
        float x = command.rect.x + line.x;
        for (const TextPiece& piece : line.pieces) {
            // A colour tag replaces the widget's colour; the group alpha applies to both.
            engine::ui::Color colour = piece.rgba ? UnpackRgba(*piece.rgba) : command.color;
            SDL_Color sdl = ImageRenderer::ColourOf(colour, command.alpha);
            // Runs advance by their texture widths, whereas the next piece starts from the
            // laid-out width, so differences inside one piece do not carry over. A fully
            // transparent colour yields no runs, and a run that failed to render takes no space.
            float runX = x;
            // Each face's run is its own texture, moved onto the main face's baseline.
            for (const FontLibrary::Run& run :
                 sdl.a > 0 ? m_fonts.Runs(piece.text) : std::vector<FontLibrary::Run>{}) {
                const Rendered* rendered =
                    RenderedPiece(run.text, block.fontSize, PackRgb(sdl), static_cast<int>(run.face));
                if (!rendered)
                    continue;
                // Cached textures are shared between texts, so the alpha left by the previous user
                // must be replaced before each copy.
                SDL_SetTextureAlphaMod(rendered->texture.get(), sdl.a);
                float shift = static_cast<float>(m_fonts.BaselineShift(block.fontSize, run.face));
                SDL_FRect to{runX, y + shift, static_cast<float>(rendered->width),
                             static_cast<float>(rendered->height)};
                if (command.rotation == 0) {
                    SDL_RenderCopyF(&m_renderer, rendered->texture.get(), nullptr, &to);
                } else {
                    // SDL takes the centre relative to the target's corner: a pivot at (100, 50)
                    // and a target at (80, 40) give (20, 10). All runs thus turn about one screen
                    // point and the text rotates as a whole.
                    SDL_FPoint centre{command.pivot.x - to.x, command.pivot.y - to.y};
                    // SDL turns clockwise for positive angles, so the sign is flipped to make a
                    // positive rotation counterclockwise.
                    SDL_RenderCopyExF(&m_renderer, rendered->texture.get(), nullptr, &to, -command.rotation,
                                      &centre, SDL_FLIP_NONE);
                }
                runX += static_cast<float>(rendered->width);
            }
            x += piece.width;
        }
        y += block.lineHeight;
    }
}

} // namespace morvik::desktop
