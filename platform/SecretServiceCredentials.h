#pragma once
// SecretServiceCredentials: secrets in the desktop's Secret Service (GNOME Keyring, KWallet) through
// libsecret, under the schema "com.morvik.client" with one attribute, "name".
// Used by CredentialStore only after Available() said yes. Blocking calls; one thread at a time.

#include "platform/Result.h"

#include <chrono>
#include <optional>
#include <string>

namespace morvik::platform {

class SecretServiceCredentials {
public:
    static constexpr std::chrono::milliseconds kProbeTimeout{2000};

    // A quick lookup on the session bus. No bus address means no bus, so no call is made at all; a bus
    // that does not answer in time counts as no Secret Service.
    static bool Available(std::chrono::milliseconds timeout = kProbeTimeout);

    static std::optional<std::string> Get(const std::string& name);
    static Result<void> Set(const std::string& name, const std::string& secret);
    static Result<void> Delete(const std::string& name);
};

} // namespace morvik::platform
