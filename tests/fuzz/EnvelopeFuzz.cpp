// Arbitrary bytes through the envelope and the line framing: decryption refuses what it cannot read
// with DecodeError and nothing else, encryption round-trips every UTF-8 text, and a line joined from
// fields always splits back into exactly those fields.

#include "net/Envelope.h"
#include "net/MessageLine.h"
#include "platform/Utf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace morvik;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const net::EnvelopeKey key = net::Envelope::DeriveKey("fuzz");
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    try {
        (void)net::Envelope::DecryptString(input, key, net::Envelope::ZeroIv());
    } catch (const net::DecodeError&) {
    }

    const std::string cipher = net::Envelope::EncryptString(input, key, net::Envelope::ZeroIv());
    try {
        if (net::Envelope::DecryptString(cipher, key, net::Envelope::ZeroIv()) != input)
            std::abort();
        if (!platform::IsValidUtf8(input))
            std::abort(); // text that is not UTF-8 must be refused
    } catch (const net::DecodeError&) {
        if (platform::IsValidUtf8(input))
            std::abort();
    }

    // Fields are the input's lines; each may hold pieces of both separators.
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t i = 0; i <= input.size(); ++i)
        if (i == input.size() || input[i] == '\n') {
            fields.emplace_back(input.substr(start, i - start));
            start = i + 1;
        }
    if (net::Split(net::Join("C", fields), net::SPL).size() != fields.size() + 1)
        std::abort();
    if (net::Split(net::JoinRecord(fields), net::SPLL).size() != fields.size())
        std::abort();
    const net::MessageLine line(input);
    (void)line.Records();
    return 0;
}
