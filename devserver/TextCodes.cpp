/*
 * Keeps one pending login code per key in a mutex-guarded map: issuing overwrites the entry, and
 * checking erases it on success or when its tries run out.
 */
#include "devserver/TextCodes.h"

#include "devserver/PasswordHash.h"

namespace morvik::devserver {

std::string TextCodes::Issue(const std::string& key) {
    // Digits from OpenSSL's generator: a code is a login secret, even here.
    const std::string bytes = PasswordHash::NewSalt();
    std::string code;
    // The unsigned cast keeps a byte of 128 or more from giving a negative remainder: 251 becomes
    // '1'.
    for (int i = 0; i < kDigits; ++i)
        code.push_back(
            static_cast<char>('0' + static_cast<unsigned char>(bytes[static_cast<size_t>(i)]) % 10));
    std::lock_guard lock(m_mutex);
    m_codes[key] = Pending{code};
    return code;
}

CodeCheck TextCodes::Check(const std::string& key, std::string_view code) {
    std::lock_guard lock(m_mutex);
    const auto found = m_codes.find(key);
    if (found == m_codes.end())
        return CodeCheck::None;
    if (found->second.code == code) {
        m_codes.erase(found);
        return CodeCheck::Right;
    }
    // Tries left go 2, 1, 0; the third miss erases the entry, so later checks give None.
    if (--found->second.triesLeft <= 0)
        m_codes.erase(found);
    return CodeCheck::Wrong;
}

} // namespace morvik::devserver
