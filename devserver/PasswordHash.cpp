/*
 * Makes random salts, hashes a salt with a password, and checks a password by hashing it again
 * with the stored salt.
 */
#include "devserver/PasswordHash.h"

#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace morvik::devserver {

std::string PasswordHash::NewSalt() {
    std::string salt(kSaltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
        throw std::runtime_error("Accounts: no random bytes for a salt");
    return salt;
}

std::string PasswordHash::Hash(std::string_view salt, std::string_view password) {
    std::string input(salt);
    input.append(password);
    const auto digest = platform::Crypto::Sha256(platform::Crypto::AsBytes(input));
    // The result is the 32 raw digest bytes, not hex, so it can hold zero bytes and must be stored
    // as binary.
    return std::string(digest.begin(), digest.end());
}

bool PasswordHash::Matches(std::string_view salt, std::string_view password, std::string_view hash) {
    const std::string computed = Hash(salt, password);
    // CRYPTO_memcmp reads the same length from both sides, so the sizes are compared first.
    return hash.size() == computed.size() && CRYPTO_memcmp(hash.data(), computed.data(), hash.size()) == 0;
}

} // namespace morvik::devserver
