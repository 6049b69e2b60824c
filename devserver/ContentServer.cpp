/*
 * Chooses the answer to an HTTP request from its path alone. ReplyFor tries the fixed record paths
 * first, then the art prefix, then the content folder, so a file stored under one of the earlier
 * paths is not served from contentDir. The two records are built as plain text and pass through
 * Encrypted; files go out unencrypted. Only the settings are shared, and they are const.
 */
#include "devserver/ContentServer.h"

#include "devserver/ContentFolder.h"
#include "net/Envelope.h"

#include <algorithm>
#include <array>

namespace morvik::devserver {

namespace {

// The start-up record's path of each store edition, and the test record's.
constexpr std::array<std::string_view, 3> kStartupRecordPaths = {
    "/morvik/LoadingInfo/LoadingInfo0-15-0CafeBazaar.php",
    "/morvik/LoadingInfo/LoadingInfo0-15-0Myket.php",
    "/morvik/LoadingInfo/LoadingInfoTest2.php",
};

constexpr std::string_view kDay = "1";
constexpr std::string_view kNoMessage = "null";
constexpr std::string_view kEventId = "0";
constexpr std::string_view kAdvertNetwork = "0";
constexpr std::string_view kUnread = "-"; // field 7, which the client does not read
// The role-guide record of the sponsor list: id -2, file name, address, and a time nobody reads.
constexpr std::string_view kRoleGuideId = "-2";
// Separates the fields of the sponsor record; the start-up record uses kRecordSeparator instead.
constexpr std::string_view kFieldSeparator = "**";
// The catalogues are written with the client's built-in content address; they are served naming this
// server instead, so that every download they lead to comes here.
constexpr std::string_view kWrittenBase = "http://127.0.0.1:8080";
// Must equal the type ContentFolder gives to ".json" files, or ReplyFor stops rewriting the
// catalogues.
constexpr std::string_view kJsonType = "application/json";

std::string WithBase(std::string text, std::string_view base) {
    // The search goes on behind the inserted text, so a base that itself contains kWrittenBase is
    // not replaced again without end.
    for (size_t at = text.find(kWrittenBase); at != std::string::npos;
         at = text.find(kWrittenBase, at + base.size()))
        text.replace(at, kWrittenBase.size(), base);
    return text;
}

} // namespace

ContentServer::ContentServer(ContentSettings settings) : m_settings(std::move(settings)) {}

std::string ContentServer::StartupRecord() const {
    // The client reads these by position, so kUnread has to stay to keep the socket password at
    // index 8. Nothing is escaped: no value may contain kRecordSeparator.
    const std::array<std::string_view, 9> fields = {
        m_settings.menuUrl,
        m_settings.minVersion,
        m_settings.latestVersion,
        kDay,
        kNoMessage,
        kEventId,
        kAdvertNetwork,
        kUnread,
        m_settings.socketPassword,
    };
    std::string record;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += kRecordSeparator;
        record += fields[i];
    }
    return record;
}

std::string ContentServer::SponsorList() const {
    // Needs a name of its own, because the loop below holds a view of it.
    const std::string url = m_settings.baseUrl + "/" + std::string(kRoleGuideFile);
    std::string list(kRoleGuideId);
    // Gives "-2**RoleGuide.txt**", then the url, then "**0".
    for (const std::string_view field : {kRoleGuideFile, std::string_view(url), std::string_view("0")})
        (list += kFieldSeparator) += field;
    return list;
}

HttpRoute ContentServer::Encrypted(const std::string& plain) const {
    HttpRoute route;
    // Keyed with the start-up password, since the socket password is itself carried inside the
    // start-up record.
    route.body = net::Envelope::EncryptString(plain, net::Envelope::DeriveKey(m_settings.startupPassword),
                                              net::Envelope::ZeroIv());
    route.contentType = "text/plain; charset=utf-8";
    return route;
}

HttpRoute ContentServer::ReplyFor(const std::string& target) const {
    // Without a '?' find returns npos and substr keeps the whole target.
    const std::string path = target.substr(0, target.find('?'));
    if (std::find(kStartupRecordPaths.begin(), kStartupRecordPaths.end(), path) != kStartupRecordPaths.end())
        return Encrypted(StartupRecord());
    if (path == kSponsorListPath)
        return Encrypted(SponsorList());
    // The cut leaves the prefix's last slash: "/morvik/Art/Modes/a.png" is looked up as
    // "/Modes/a.png" in artDir. A miss is a 404 and does not fall back to contentDir.
    if (path.starts_with(kArtPath))
        return ContentFolder::Find(m_settings.artDir, path.substr(kArtPath.size() - 1))
            .value_or(ContentFolder::NotFound());
    auto file = ContentFolder::Find(m_settings.contentDir, path);
    if (!file)
        return ContentFolder::NotFound();
    // Other types keep their bytes as stored, even where a text file names the written address.
    if (file->contentType == kJsonType)
        file->body = WithBase(std::move(file->body), m_settings.baseUrl);
    return *file;
}

} // namespace morvik::devserver
