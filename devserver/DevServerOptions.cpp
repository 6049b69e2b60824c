/*
 * Supplies the default folders from two macros that the build must define as paths.
 */
#include "devserver/DevServerOptions.h"

namespace morvik::devserver {

std::filesystem::path DevServerOptions::DefaultContentDir() {
    return MORVIK_DEVSERVER_CONTENT_DIR;
}

std::filesystem::path DevServerOptions::DefaultArtDir() {
    return MORVIK_DEVSERVER_ART_DIR;
}

} // namespace morvik::devserver
