#pragma once
// CredentialStore: the player's secrets (passwords, tokens), kept out of the settings store.
// Backed by the desktop's Secret Service when one answers, else by a file in the data folder that only
// the user may read. It never logs and is given no logger: nothing it handles may reach a log.
// Names and secrets are UTF-8 text without NUL. One thread at a time (the main thread); calls block on
// the Secret Service or the disk.

#include "platform/FileCredentials.h"
#include "platform/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::platform {

class CredentialStore {
public:
    enum class Backend {
        Automatic,     // the Secret Service if it answers a quick lookup, else the file
        SecretService, // the Secret Service, without asking first
        File,          // the file, whatever runs on the desktop
    };

    // The fallback file goes into dataFolder, which is made when first written.
    explicit CredentialStore(std::filesystem::path dataFolder, Backend backend = Backend::Automatic);

    // Nothing when the name is unknown or the backend cannot be read.
    std::optional<std::string> Get(std::string_view name) const;
    Result<void> Set(std::string_view name, std::string_view secret);
    // Deleting a name that is not there succeeds.
    Result<void> Delete(std::string_view name);

    // SecretService or File: the one chosen at construction.
    Backend ActiveBackend() const { return m_backend; }
    const std::filesystem::path& FilePath() const { return m_file.Path(); }

private:
    Backend m_backend;
    FileCredentials m_file;
};

} // namespace morvik::platform
