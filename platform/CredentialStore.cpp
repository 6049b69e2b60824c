/*
 * Checks names and secrets, then passes each call to the one backend picked at construction. The
 * constructor settles Automatic into SecretService or File, and Get, Set and Delete branch on that
 * result. A failing Secret Service call is not retried on the file.
 */
#include "platform/CredentialStore.h"

#include "platform/SecretServiceCredentials.h"

#include <glib.h>

namespace morvik::platform {

namespace {

// Both backends need it: libsecret takes C strings, the file holds JSON strings.
bool IsText(std::string_view text) {
    // With an explicit length GLib refuses an embedded NUL, which would otherwise cut a C string
    // short: "ab\0c" would be taken as "ab".
    return g_utf8_validate_len(text.data(), static_cast<gsize>(text.size()), nullptr);
}

CredentialStore::Backend Choose(CredentialStore::Backend wanted) {
    if (wanted != CredentialStore::Backend::Automatic)
        return wanted;
    return SecretServiceCredentials::Available() ? CredentialStore::Backend::SecretService
                                                 : CredentialStore::Backend::File;
}

} // namespace

CredentialStore::CredentialStore(std::filesystem::path dataFolder, Backend backend)
    : m_backend(Choose(backend)), m_file(std::move(dataFolder)) {}

std::optional<std::string> CredentialStore::Get(std::string_view name) const {
    if (name.empty() || !IsText(name))
        return std::nullopt;
    // A string_view need not end in NUL, so the backends get an owned string.
    const std::string key(name);
    return m_backend == Backend::SecretService ? SecretServiceCredentials::Get(key) : m_file.Get(key);
}

Result<void> CredentialStore::Set(std::string_view name, std::string_view secret) {
    if (name.empty())
        return MakeError("CredentialStore: a credential needs a name");
    if (!IsText(name) || !IsText(secret))
        return MakeError("CredentialStore: names and secrets must be UTF-8 text without NUL");
    const std::string key(name);
    const std::string value(secret);
    return m_backend == Backend::SecretService ? SecretServiceCredentials::Set(key, value)
                                               : m_file.Set(key, value);
}

Result<void> CredentialStore::Delete(std::string_view name) {
    // Get answers such a name with nothing; here it is an error, so the caller learns that the
    // name itself was refused.
    if (name.empty() || !IsText(name))
        return MakeError("CredentialStore: no credential can have that name");
    const std::string key(name);
    return m_backend == Backend::SecretService ? SecretServiceCredentials::Delete(key) : m_file.Delete(key);
}

} // namespace morvik::platform
