#pragma once
// What the local HTTP server answers on one path, and how it misbehaves when asked to.

#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace morvik::devserver {

enum class HttpRouteMode {
    Answer,   // the whole response at once
    Stall,    // read the request and never answer
    CutShort, // announce a longer body than is sent, then close the connection
    SlowDrip, // the header, then the body in small pieces with a pause between them
};

struct HttpRoute {
    std::string body;
    unsigned status = 200;
    std::string contentType = "application/octet-stream";
    HttpRouteMode mode = HttpRouteMode::Answer;
    std::vector<std::pair<std::string, std::string>> headers; // extra fields, such as Location
    size_t dripBytes = 512;                                   // SlowDrip: body bytes per piece
    std::chrono::milliseconds dripPause{30};                  // SlowDrip: pause before each piece
};

} // namespace morvik::devserver
