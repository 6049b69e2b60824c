#pragma once
// Theme: the look that layout files name instead of raw values, read from resources/screens/theme.json:
//
//   {"palette": {"night": "#0D0D14", "panel": "#1A1A24EB", ...},   colours as #RRGGBB or #RRGGBBAA
//    "type":    {"title": 64, "body": 44, "caption": 32},          font sizes
//    "styles":  {"body": {"color": "moon", "type": "body", "align": "MiddleCenter", "rtl": true}, ...}}
//
// A style gives any of a colour (a palette name: the fill of an image or button, the colour of a text), a
// type size, an alignment and the right-to-left flag (texts only). Every name a style uses must exist,
// so a typo is an error naming the file and the field, not a white box.

#include "engine/ui/Alignment.h"
#include "engine/ui/Geometry.h"
#include "platform/Result.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::engine::ui {

struct Style {
    std::optional<Color> color;
    std::optional<int> fontSize;
    std::optional<Alignment> alignment;
    std::optional<bool> rtl;
};

class Theme {
public:
    static constexpr std::string_view kResource = "screens/theme.json";

    // `source` names the file in error messages.
    static Result<Theme> Parse(std::string_view text, std::string source);
    // The built-in theme file.
    static Result<Theme> LoadBuiltIn();

    // nullptr when the theme has no such style.
    const Style* Find(std::string_view name) const;
    const std::string& source() const { return m_source; }

private:
    std::string m_source;
    std::map<std::string, Style, std::less<>> m_styles;
};

} // namespace morvik::engine::ui
