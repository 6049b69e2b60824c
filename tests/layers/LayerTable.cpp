/*
 * Parses the rank list into two parallel vectors, folder names and rank numbers, and answers
 * include questions by comparing two ranks found there by linear search.
 */
#include "tests/layers/LayerTable.h"

namespace morvik::test {

// "platform,engine,devserver desktop" gives the ranks 0, 1, 2 and 2.
LayerTable::LayerTable(std::string_view ranks) {
    size_t rank = 0;
    std::string folder;
    auto flush = [&] {
        if (!folder.empty()) {
            m_folders.push_back(std::move(folder));
            m_ranks.push_back(rank);
        }
        // A moved-from string has unspecified content, so it must be cleared before the next name
        // is collected.
        folder.clear();
    };
    for (char c : ranks) {
        if (c == ',' || c == ' ') {
            flush();
            // A comma raises the rank even after an empty name: "a,,b" gives 0 and 2, which still
            // compare correctly.
            if (c == ',')
                ++rank;
        } else {
            folder += c;
        }
    }
    flush();
}

std::optional<size_t> LayerTable::RankOf(std::string_view folder) const {
    for (size_t i = 0; i < m_folders.size(); ++i)
        if (m_folders[i] == folder)
            return m_ranks[i];
    return std::nullopt;
}

bool LayerTable::MayInclude(std::string_view from, std::string_view to) const {
    if (from == to)
        return true;
    auto fromRank = RankOf(from);
    auto toRank = RankOf(to);
    // Only includes between two known layers are judged; anything else is not a project header.
    return !fromRank || !toRank || *toRank < *fromRank;
}

} // namespace morvik::test
