#pragma once
// The data of an HTTP GET: what is asked, how far it got, what came back. Used by HttpClient.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace morvik::platform {

// Text and Bytes both arrive in HttpResponse::body, unchanged; the kind says how the caller reads it.
// File streams the body to filePath instead.
enum class HttpBodyKind { Text, Bytes, File };

struct HttpRequest {
    std::string url;
    HttpBodyKind kind = HttpBodyKind::Bytes;
    std::filesystem::path filePath; // for File
    std::chrono::milliseconds connectTimeout{15000};
    std::chrono::milliseconds stallTimeout{20000}; // abort when no byte arrives for this long
    size_t maxBytes = 0;                           // 0 = no cap; over it = error
};

struct HttpProgress {
    uint64_t received;
    uint64_t total; // 0 when unknown
    float fraction;
};

struct HttpResponse {
    long status = 0;
    std::string body;  // Text and Bytes; for File only the body of an error status
    std::string error; // empty on success
    uint64_t received = 0;

    bool ok() const { return error.empty(); }
};

} // namespace morvik::platform
