#pragma once
// FileCredentials: the fallback credential store, one JSON object of name/secret pairs in a file only
// the user may read (mode 0600). Every change writes a new file beside it and renames it into place, so
// a crash leaves the old file or the new one, never half of one. A file that cannot be read as that
// object reads as empty. One thread at a time.

#include "platform/Result.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace morvik::platform {

class FileCredentials {
public:
    static constexpr const char* kFileName = "credentials.json";

    explicit FileCredentials(std::filesystem::path folder);

    std::optional<std::string> Get(const std::string& name) const;
    Result<void> Set(const std::string& name, const std::string& secret);
    Result<void> Delete(const std::string& name);

    const std::filesystem::path& Path() const { return m_path; }

private:
    using Secrets = std::map<std::string, std::string>;

    Secrets Load() const;
    Result<void> Save(const Secrets& secrets) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_path;
};

} // namespace morvik::platform
