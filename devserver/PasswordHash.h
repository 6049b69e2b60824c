#pragma once
// Salted password hashes of the local server's accounts: SHA-256 over a per-account random salt
// followed by the password. Only the salt and the hash are stored.

#include <string>
#include <string_view>

namespace morvik::devserver {

class PasswordHash {
public:
    static constexpr size_t kSaltSize = 16;

    // kSaltSize bytes from OpenSSL's generator; throws std::runtime_error if it has no entropy.
    static std::string NewSalt();
    static std::string Hash(std::string_view salt, std::string_view password);
    // Compares in constant time, so the time taken tells nothing about how much matched.
    static bool Matches(std::string_view salt, std::string_view password, std::string_view hash);
};

} // namespace morvik::devserver
