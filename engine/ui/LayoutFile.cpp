/*
 * Turns a screen's JSON, given as text, as a built-in resource or by path, into a checked node
 * tree. The two loaders only obtain the text and a name for it; Parse does the rest and puts that
 * name in its error messages. A FileFormatError thrown while reading nodes becomes an error result
 * there.
 */
#include "engine/ui/LayoutFile.h"

#include "engine/Resources.h"
#include "engine/ui/JsonFields.h"
#include "engine/ui/LayoutNodeReader.h"
#include "platform/Json.h"

#include <fstream>
#include <sstream>

namespace morvik::engine::ui {

Result<LayoutFile> LayoutFile::Parse(std::string_view text, std::string source, const Theme& theme) {
    auto json = platform::ParseJson(text);
    if (!json)
        return MakeError("Layout: " + source + ": " + json.error());
    try {
        LayoutFile file;
        file.m_root = ReadLayoutNode(*json, "", 0, theme);
        // Moved only after the read has succeeded, because the handler below still needs source
        // for its message.
        file.m_source = std::move(source);
        return file;
    } catch (const FileFormatError& error) {
        return MakeError("Layout: " + source + ": " + error.what());
    }
}

Result<LayoutFile> LayoutFile::LoadBuiltIn(std::string_view screen) {
    MORVIK_TRY(theme, Theme::LoadBuiltIn());
    const std::string name = std::string(kFolder) + "/" + std::string(screen) + ".json";
    auto text = Resources::LoadText(name);
    if (!text)
        return MakeError("Layout: " + name + " is missing");
    return Parse(*text, name, theme);
}

Result<LayoutFile> LayoutFile::LoadPath(const std::filesystem::path& path, const Theme& theme) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return MakeError("Layout: " + path.string() + " cannot be read");
    std::ostringstream text;
    // An empty file leaves an empty string, which Parse receives like any other text.
    text << in.rdbuf();
    return Parse(text.str(), path.string(), theme);
}

} // namespace morvik::engine::ui
