#pragma once
// BuiltInArt: the pictures shipped in resources/ for the item catalogue, drawn in code so that they are
// ours and can be made again: the item sheets that "DefaultItemsJson" names, the handler's error and
// default sprites, the medals; and item sheets of any size for tests.
//
// To make the files again (after changing a drawing), run the test BuiltInResources.* with
// MORVIK_WRITE_RESOURCES=1 in the environment: it writes the pictures and "DefaultItemsJson.json" into
// the source tree's resources/ instead of comparing them.

#include "platform/ImageCodec.h"
#include "startup/ItemView.h"
#include "tests/support/PixelArt.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvik::test {

struct BuiltInItemArt {
    std::string_view fileName;
    std::string_view itemId;
    std::string_view type;
    startup::ItemSheetKind kind;
    int number;
    Rgba colour;
};

struct BuiltInPicture {
    std::string resource; // file name under resources/
    platform::DecodedImage image;
};

class BuiltInArt {
public:
    // The items of the built-in catalogue, in catalogue order.
    static const std::vector<BuiltInItemArt>& Items();
    // Every picture of resources/ that this drawing makes.
    static std::vector<BuiltInPicture> Pictures();
    // The built-in catalogue, given each sheet's file size in bytes (in Items() order).
    static std::string CatalogueJson(const std::vector<size_t>& fileSizes);

    // A sheet of the kind's layout: each view drawn in its cut, the icon carrying the number.
    static PixelArt ItemSheet(startup::ItemSheetKind kind, int width, int height, int number, Rgba colour);
    // The usual size of the kind's built-in sheets.
    static std::pair<int, int> SheetSize(startup::ItemSheetKind kind);
};

} // namespace morvik::test
