#pragma once
// What the local HTTP(S) server answers: the encrypted start-up record at the paths of every store
// edition, the encrypted sponsor list (for now only its role-guide record), and every file of the
// content folder. Immutable once made, so the reply may run on any thread.

#include "devserver/HttpRoute.h"

#include <filesystem>
#include <string>

namespace morvik::devserver {

struct ContentSettings {
    std::string menuUrl;         // ws://127.0.0.1:N, or wss://localhost:N
    std::string baseUrl;         // this server: http://127.0.0.1:N or https://127.0.0.1:N
    std::string startupPassword; // the key of the start-up record and the sponsor list
    std::string socketPassword;  // handed to the client in the record
    std::string minVersion;
    std::string latestVersion;
    std::filesystem::path contentDir; // empty: no files
    std::filesystem::path artDir;     // served below kArtPath; empty: none
};

class ContentServer {
public:
    static constexpr std::string_view kRecordSeparator = "^#22%Q4/(^";
    static constexpr std::string_view kSponsorListPath = "/morvik/SponserFiles/SponsersList.php";
    static constexpr std::string_view kRoleGuideFile = "RoleGuide.txt";
    // The generated pictures the item and event catalogues lead to.
    static constexpr std::string_view kArtPath = "/morvik/Art/";

    explicit ContentServer(ContentSettings settings);

    // Called with the request target as sent (path and query).
    HttpRoute ReplyFor(const std::string& target) const;

    // The plain texts, before encryption.
    std::string StartupRecord() const;
    std::string SponsorList() const;

private:
    HttpRoute Encrypted(const std::string& plain) const;

    const ContentSettings m_settings;
};

} // namespace morvik::devserver
