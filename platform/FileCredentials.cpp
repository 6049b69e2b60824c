/*
 * Keeps named secrets in a JSON file by loading the whole map, changing it and writing it all
 * back. Get, Set and Delete each start from Load and nothing is cached between calls, so what is
 * on disk decides the answer. Save fills a temporary file in the same folder and renames it over
 * the old one. The small classes at the top close descriptors, remove the temporary file and wipe
 * text buffers on every return path.
 */
#include "platform/FileCredentials.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvik::platform {

namespace {

// Far above any real set of credentials; a bigger file is not ours.
constexpr off_t kMaxFileSize = 1 << 20;
constexpr mode_t kFileMode = 0600;
// mkostemp fills in the X's; the dot keeps the half-written file out of listings.
constexpr const char* kTempPattern = ".credentials.json.XXXXXX";

// Owns one descriptor. A negative value, as a failed open returns, is held but not closed, so
// callers can test Get() afterwards.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    // Closes now, for the error a delayed write may report on close.
    bool Close() {
        // The member is cleared before closing, so the destructor cannot close the same number
        // again, even when close reports an error.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Removes the temporary file unless it was renamed into place.
class TempFile {
public:
    explicit TempFile(std::string path) : m_path(std::move(path)) {}
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    const std::string& Path() const { return m_path; }
    void Keep() { m_path.clear(); }

private:
    std::string m_path;
};

// Wipes a buffer that held secrets before its memory goes back to the allocator.
class WipedText {
public:
    std::string text;
    WipedText() = default;
    WipedText(const WipedText&) = delete;
    WipedText& operator=(const WipedText&) = delete;
    // OPENSSL_cleanse instead of memset, which a compiler may drop for memory that is about to be
    // freed.
    ~WipedText() { OPENSSL_cleanse(text.data(), text.size()); }
};

// Takes the reason from errno, so call it straight after the system call that failed. In Save the
// error is built before the destructors of `file` and `temp` make system calls of their own.
Error SystemError(const std::string& what, const std::filesystem::path& path) {
    return MakeError("CredentialStore: " + what + " " + path.string() + ": " + std::strerror(errno));
}

// write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the other
// 6. An interrupted call is repeated, and a return of 0 counts as failure so that the loop cannot
// spin for ever.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

struct WipedBuffer {
    std::array<char, 4096> bytes{};
    ~WipedBuffer() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

bool ReadAll(int fd, std::string& out) {
    WipedBuffer buffer;
    for (;;) {
        const ssize_t got = ::read(fd, buffer.bytes.data(), buffer.bytes.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        // Load has checked the size already, but the file may have grown since. Exactly
        // kMaxFileSize bytes still pass.
        if (out.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kMaxFileSize))
            return false;
        out.append(buffer.bytes.data(), static_cast<std::size_t>(got));
    }
    return true;
}

} // namespace

FileCredentials::FileCredentials(std::filesystem::path folder)
    : m_folder(std::move(folder)), m_path(m_folder / kFileName) {}

std::optional<std::string> FileCredentials::Get(const std::string& name) const {
    Secrets secrets = Load();
    auto it = secrets.find(name);
    if (it == secrets.end())
        return std::nullopt;
    return std::move(it->second);
}

Result<void> FileCredentials::Set(const std::string& name, const std::string& secret) {
    Secrets secrets = Load();
    secrets[name] = secret;
    return Save(secrets);
}

Result<void> FileCredentials::Delete(const std::string& name) {
    Secrets secrets = Load();
    // Deleting an unknown name succeeds without rewriting the file.
    if (secrets.erase(name) == 0)
        return {};
    return Save(secrets);
}

FileCredentials::Secrets FileCredentials::Load() const {
    // O_NOFOLLOW makes the open fail if the file itself is a symbolic link, which then reads as no
    // credentials.
    const UniqueFd file(::open(m_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    if (file.Get() < 0)
        return {};
    struct stat info {};
    // The open descriptor is checked, not the path, so the answers concern the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxFileSize)
        return {};
    WipedText content;
    // Reserved up front so that appending never leaves a copy of the secrets in a freed buffer.
    content.text.reserve(static_cast<std::size_t>(info.st_size) + 1);
    if (!ReadAll(file.Get(), content.text))
        return {};

    // With exceptions off, malformed text gives a discarded value. That is not an object, so it
    // ends in the empty map below.
    const auto json = nlohmann::json::parse(content.text, nullptr, /*allow_exceptions=*/false);
    Secrets secrets;
    if (!json.is_object())
        return secrets;
    for (const auto& [name, secret] : json.items()) {
        if (secret.is_string())
            secrets.emplace(name, secret.get<std::string>());
    }
    return secrets;
}

Result<void> FileCredentials::Save(const Secrets& secrets) const {
    std::error_code folderError;
    std::filesystem::create_directories(m_folder, folderError);
    if (folderError)
        return MakeError("CredentialStore: cannot create folder " + m_folder.string() + ": " +
                         folderError.message());

    WipedText content;
    try {
        // dump throws on text that is not valid UTF-8. This happens before any file is created, so
        // the stored credentials stay as they were.
        content.text = nlohmann::json(secrets).dump();
    } catch (const nlohmann::json::exception&) {
        return MakeError("CredentialStore: names and secrets must be UTF-8 text");
    }

    // mkostemp creates the file new (O_CREAT | O_EXCL) with mode 0600 whatever the umask.
    std::string pattern = (m_folder / kTempPattern).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return SystemError("cannot create a file in", m_folder);
    UniqueFd file(fd);
    // mkostemp has written the real name into `pattern`, so the guard can only be set up after it.
    TempFile temp(pattern);

    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return SystemError("cannot check", temp.Path());
    // The mode is read back after fchmod, so a file system that accepts the call without applying
    // it is noticed. No secret has been written at this point.
    if ((info.st_mode & 07777) != kFileMode &&
        (::fchmod(file.Get(), kFileMode) != 0 || ::fstat(file.Get(), &info) != 0 ||
         (info.st_mode & 07777) != kFileMode))
        return MakeError("CredentialStore: cannot make " + temp.Path() + " readable by the user only");

    // The contents must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file. The chain stops at the first step that fails.
    if (!WriteAll(file.Get(), content.text) || ::fsync(file.Get()) != 0 || !file.Close())
        return SystemError("cannot write", temp.Path());
    if (::rename(temp.Path().c_str(), m_path.c_str()) != 0)
        return SystemError("cannot replace", m_path);
    temp.Keep();

    // Makes the rename itself durable; a failure here loses nothing that is not already on disk.
    const UniqueFd folder(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0)
        ::fsync(folder.Get());
    return {};
}

} // namespace morvik::platform
