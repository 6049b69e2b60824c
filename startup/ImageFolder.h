#pragma once
// The folders of the image cache inside the data folder, one per use.

#include <array>
#include <cstddef>
#include <string_view>

namespace morvik::startup {

enum class ImageFolder {
    MM,      // day and night map masks
    EndMask, // end-of-match masks
    GM,      // game-mode banners and logos
    Count
};

inline constexpr std::array<std::string_view, static_cast<size_t>(ImageFolder::Count)> kImageFolderNames = {
    "MM", "EndMask", "GM"};

constexpr std::string_view FolderName(ImageFolder folder) {
    return kImageFolderNames[static_cast<size_t>(folder)];
}

} // namespace morvik::startup
