#pragma once
// LayerTable: the project's layers, lowest first, as the top CMakeLists.txt lists them (MORVIK_LAYERS,
// with tests and bench above). Folders of one rank may not include each other; a folder includes only
// its own headers and those of lower ranks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::test {

class LayerTable {
public:
    // Ranks separated by ',', folders of one rank by ' ': "platform,engine,devserver desktop,tests".
    explicit LayerTable(std::string_view ranks);

    std::optional<size_t> RankOf(std::string_view folder) const;
    // Whether a file of folder `from` may include a header of folder `to`.
    bool MayInclude(std::string_view from, std::string_view to) const;
    const std::vector<std::string>& folders() const { return m_folders; }

private:
    std::vector<std::string> m_folders;
    std::vector<size_t> m_ranks;
};

} // namespace morvik::test
