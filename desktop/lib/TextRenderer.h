#pragma once
// TextRenderer: draws the Text commands of a draw list with SDL_ttf. The shown text is laid out in its
// rect (TextLayout: colour tags, line breaks, wrapping, alignment, best fit) and each coloured piece is
// drawn, a run per face, from a texture rendered once and kept by (text, size, colour, face); layouts are
// kept by what they depend on. Both caches are bounded, so texts that change every frame (a countdown) do not
// pile up. Pieces turn with the command about its pivot; sizes scale with the canvas. Main thread only; lives
// no longer than its renderer and fonts.
//
// The text of a focused input field also gets its selection, a translucent highlight behind the
// selected glyphs, and its caret, a bar of the text's colour a line high, while the blink shows it
// (TextCaret says where). Both are drawn unturned.

#include "desktop/lib/LruCache.h"
#include "desktop/lib/SdlTypes.h"
#include "desktop/lib/TextLayout.h"
#include "engine/ui/DrawList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvik::desktop {

class FontLibrary;

class TextRenderer {
public:
    static constexpr size_t kTextureCapacity = 512;
    static constexpr size_t kLayoutCapacity = 256;
    // Canvas units, scaled like the text.
    static constexpr float kCaretWidth = 1.5f;
    static constexpr engine::ui::Color kSelectionColour{0.25f, 0.5f, 1.0f, 0.4f};

    TextRenderer(SDL_Renderer& renderer, FontLibrary& fonts);

    void Draw(const engine::ui::DrawCommand& command);

    size_t cachedTextures() const { return m_textures.size(); }
    uint64_t renders() const { return m_renders; }

private:
    struct TextureKey {
        std::string text;
        int fontSize = 0;
        // 0xRRGGBB00: glyphs are rendered opaque; alpha is applied when drawn.
        uint32_t rgb = 0;
        // A FontLibrary::Face.
        int face = 0;
        bool operator==(const TextureKey&) const = default;
    };
    struct LayoutKey {
        std::string text;
        int fontSize, minSize, maxSize, width, height;
        engine::ui::Alignment alignment;
        bool bestFit, richText;
        bool operator==(const LayoutKey&) const = default;
    };
    struct KeyHash {
        size_t operator()(const TextureKey& key) const;
        size_t operator()(const LayoutKey& key) const;
    };
    struct Rendered {
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
    };

    void DrawGlyphs(const engine::ui::DrawCommand& command, const TextBlock& block);
    // Rects from the command's rect's top-left corner.
    void FillRects(const engine::ui::DrawCommand& command, const std::vector<engine::ui::Rect>& rects,
                   engine::ui::Color colour);
    const TextBlock& LayoutOf(const engine::ui::DrawCommand& command, const engine::ui::TextDraw& draw);
    // nullptr when SDL_ttf cannot render the piece.
    const Rendered* RenderedPiece(std::string_view text, int fontSize, uint32_t rgb, int face);

    SDL_Renderer& m_renderer;
    FontLibrary& m_fonts;
    LruCache<LayoutKey, TextBlock, KeyHash> m_layouts{kLayoutCapacity};
    LruCache<TextureKey, Rendered, KeyHash> m_textures{kTextureCapacity};
    uint64_t m_renders = 0;
};

} // namespace morvik::desktop
