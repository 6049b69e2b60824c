#pragma once
// FindUpwardIncludes: scans every source and header under each layer's folder of a source tree and
// reports each quoted project include ("menu/X.h") that points to a layer the file's own layer may not
// use. The build only lets a library see the headers of what it links; this names the line instead.

#include "tests/layers/LayerTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvik::test {

struct UpwardInclude {
    std::string file; // relative to the tree's root
    size_t line = 0;
    std::string fromLayer;
    std::string toLayer;
    std::string header;

    // "net/Foo.cpp:3: net includes menu/X.h (layer menu, above net)"
    std::string Describe() const;
};

std::vector<UpwardInclude> FindUpwardIncludes(const std::filesystem::path& root, const LayerTable& table);

} // namespace morvik::test
