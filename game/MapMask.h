#pragma once
// MapMask: the overlay pictures the game server may name with a map, by day and by night, each an
// image of the image cache or absent.

#include "startup/ImageFile.h"

#include <optional>
#include <string_view>

namespace morvik::game {

struct MapMask {
    std::optional<startup::ImageFile> dayFile;
    std::optional<startup::ImageFile> nightFile;

    // A text that does not read as a mask is logged and gives an empty mask; so is a file whose name is
    // not a plain file name (it would name a path in the image cache).
    static MapMask Read(std::string_view json);
};

} // namespace morvik::game
