/*
 * Walks the folder of each layer in the table, reads its source files line by line and collects
 * the quoted includes that the table refuses. QuotedInclude picks the header out of a line, its
 * first path component is taken as the target layer, and LayerTable::MayInclude decides. The
 * result is ordered by layer, then by file path, then by line number.
 */
#include "tests/layers/UpwardIncludes.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string_view>

namespace morvik::test {

namespace {

constexpr std::array<std::string_view, 5> kSourceExtensions{".h", ".hpp", ".cpp", ".cc", ".inl"};

bool IsSource(const std::filesystem::path& file) {
    auto ext = file.extension().string();
    return std::find(kSourceExtensions.begin(), kSourceExtensions.end(), ext) != kSourceExtensions.end();
}

// The quoted header of an include directive ("menu/X.h"), or nothing.
std::optional<std::string_view> QuotedInclude(std::string_view line) {
    // Shortens line itself, so each check below looks at the first character not yet consumed.
    auto skipBlanks = [&] {
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
    };
    skipBlanks();
    if (line.empty() || line.front() != '#')
        return std::nullopt;
    line.remove_prefix(1);
    skipBlanks();
    constexpr std::string_view kInclude = "include";
    // A longer word such as include_next passes here but fails at the quote check, since '_'
    // follows.
    if (!line.starts_with(kInclude))
        return std::nullopt;
    line.remove_prefix(kInclude.size());
    skipBlanks();
    // Angle-bracket includes end here.
    if (line.empty() || line.front() != '"')
        return std::nullopt;
    line.remove_prefix(1);
    size_t close = line.find('"');
    if (close == std::string_view::npos)
        return std::nullopt;
    // The result is a view into the caller's line and is valid only until that string changes.
    return line.substr(0, close);
}

} // namespace

std::string UpwardInclude::Describe() const {
    return file + ":" + std::to_string(line) + ": " + fromLayer + " includes " + header + " (layer " +
           toLayer + ", not below " + fromLayer + ")";
}

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root, const LayerTable& table) {
    std::vector<UpwardInclude> found;
    for (const auto& folder : table.folders()) {
        auto dir = root / folder;
        std::error_code ec;
        // A layer whose folder does not exist in this tree is passed over; small test trees rely
        // on that.
        if (!std::filesystem::is_directory(dir, ec))
            continue;
        std::vector<std::filesystem::path> files;
        // With ec, a failure to open or advance ends this folder's walk instead of throwing.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && IsSource(it->path()))
                files.push_back(it->path());
        // Sorted, so a report lists the same lines in the same order on every run.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            std::ifstream in(file);
            std::string text;
            for (size_t number = 1; std::getline(in, text); ++number) {
                auto header = QuotedInclude(text);
                if (!header)
                    continue;
                // A header without a slash names no folder, so there is no layer to judge.
                auto slash = header->find('/');
                if (slash == std::string_view::npos)
                    continue;
                // Only the first component counts: "desktop/lib/Window.h" belongs to desktop.
                std::string to(header->substr(0, slash));
                // The header is copied because it still points into text, which the next getline
                // overwrites.
                if (!table.MayInclude(folder, to))
                    found.push_back(
                        {file.lexically_relative(root).string(), number, folder, to, std::string(*header)});
            }
        }
    }
    return found;
}

} // namespace morvik::test
