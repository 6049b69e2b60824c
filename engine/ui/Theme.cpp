/*
 * Reads a theme from JSON and answers lookups of its styles by name. Parsing first builds the
 * palette and the type scale, then resolves each style's references against them, so a finished
 * theme holds actual colours and sizes instead of names. The helpers report bad content through
 * JsonFields, and Parse turns the FileFormatError into an error result that names the source.
 */
#include "engine/ui/Theme.h"

#include "engine/Resources.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/LayoutNames.h"
#include "platform/HexDigit.h"

namespace morvik::engine::ui {

namespace {

Color ParseColour(const JsonFields& palette, const std::string& name) {
    auto text = palette.Need<std::string>(name.c_str());
    auto rgba = text.starts_with('#') ? platform::HexRgba(std::string_view(text).substr(1)) : std::nullopt;
    // Fail must not return, because the code below dereferences rgba.
    if (!rgba)
        palette.Fail(name, "must be a colour as #RRGGBB or #RRGGBBAA");
    // Takes one byte out of the packed number, red highest: 0xFF8000FF gives 1, about 0.502, 0 and
    // 1.
    auto channel = [&](int shift) { return static_cast<float>((*rgba >> shift) & 0xFF) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Finds the table entry that a style refers to by name. With a type scale of "large": 32, a style
// whose "type" is "large" gets 32.
template <typename T>
T Lookup(const std::map<std::string, T, std::less<>>& table, const JsonFields& style, const char* key,
         std::string_view tableName) {
    auto name = style.Need<std::string>(key);
    auto found = table.find(name);
    if (found == table.end())
        style.Fail(key, "names \"" + name + "\", which the " + std::string(tableName) + " lacks");
    return found->second;
}

Style ParseStyle(const JsonFields& style, const std::map<std::string, Color, std::less<>>& palette,
                 const std::map<std::string, int, std::less<>>& typeScale) {
    style.Allow({"color", "type", "align", "rtl"});
    // A key the style leaves out keeps the default of its field in Style.
    Style parsed;
    if (style.Has("color"))
        parsed.color = Lookup(palette, style, "color", "palette");
    if (style.Has("type"))
        parsed.fontSize = Lookup(typeScale, style, "type", "type scale");
    if (style.Has("align"))
        parsed.alignment = style.Named("align", kAlignmentNames, Alignment::UpperLeft);
    if (style.Has("rtl"))
        parsed.rtl = style.Need<bool>("rtl");
    return parsed;
}

} // namespace

Result<Theme> Theme::Parse(std::string_view text, std::string source) {
    auto json = platform::ParseJson(text);
    // Malformed JSON comes back as a failed result, not as an exception, so it is handled before
    // the try block.
    if (!json)
        return MakeError("Theme: " + source + ": " + json.error());
    try {
        JsonFields root(*json, "the theme");
        root.Allow({"palette", "type", "styles"});
        // Both tables live only during parsing and must be filled before the styles are read. A
        // section that is absent leaves its table empty, so a style that refers to it fails in
        // Lookup.
        std::map<std::string, Color, std::less<>> palette;
        if (auto colours = root.Object("palette"))
            for (const auto& item : colours->json().items())
                palette[item.key()] = ParseColour(*colours, item.key());
        std::map<std::string, int, std::less<>> typeScale;
        if (auto sizes = root.Object("type"))
            for (const auto& item : sizes->json().items()) {
                int size = sizes->Need<int>(item.key().c_str());
                // Zero and negative sizes are refused here, so styles can take sizes from the
                // table unchecked.
                if (size <= 0)
                    sizes->Fail(item.key(), "must be a positive size");
                typeScale[item.key()] = size;
            }
        Theme theme;
        theme.m_source = source;
        if (auto styles = root.Object("styles"))
            for (const auto& item : styles->json().items())
                theme.m_styles[item.key()] =
                    ParseStyle(JsonFields(item.value(), "style \"" + item.key() + "\""), palette, typeScale);
        return theme;
    } catch (const FileFormatError& error) {
        return MakeError("Theme: " + source + ": " + error.what());
    }
}

Result<Theme> Theme::LoadBuiltIn() {
    auto text = Resources::LoadText(kResource);
    if (!text)
        return MakeError("Theme: " + std::string(kResource) + " is missing");
    // The resource name doubles as the source, so parse errors say which resource they came from.
    return Parse(*text, std::string(kResource));
}

// Gives nullptr for an unknown name. The pointer leads into this theme's own table, so it must not
// be used after the theme is gone.
const Style* Theme::Find(std::string_view name) const {
    auto found = m_styles.find(name);
    return found == m_styles.end() ? nullptr : &found->second;
}

} // namespace morvik::engine::ui
