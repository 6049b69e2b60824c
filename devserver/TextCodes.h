#pragma once
// The codes the local menu server would send by text message or e-mail: it cannot send them, so each is
// written to the server's log (tests read it there) and kept here until it is used. A code takes
// kAttempts tries; a wrong one counts, and the last wrong one voids the code. Safe from any thread.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace morvik::devserver {

enum class CodeCheck { Right, Wrong, None };

class TextCodes {
public:
    static constexpr int kAttempts = 3;
    static constexpr int kDigits = 5;

    // A new code for `key` (what it is for and where it went, e.g. "register 09121234567"), replacing
    // any earlier one.
    std::string Issue(const std::string& key);
    // Right uses the code up.
    CodeCheck Check(const std::string& key, std::string_view code);

private:
    struct Pending {
        std::string code;
        int triesLeft = kAttempts;
    };
    std::mutex m_mutex;
    std::map<std::string, Pending, std::less<>> m_codes;
};

} // namespace morvik::devserver
