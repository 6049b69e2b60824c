// A line's round trip through the envelope (encrypt, Base64, decode, decrypt) against the same work on
// bare EVP calls in the same run (target ratio under 1.5), and the split of an item-list-sized line.

#include "net/Envelope.h"
#include "net/MessageLine.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace morvik::net;

// Repeats the separator and the text until the line has at least 200 bytes, then cuts it to
// exactly 200, which may fall inside a field.
const std::string kLine = [] {
    std::string line = "LobbyChat";
    while (line.size() < 200)
        line += std::string(SPL) + "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 hello";
    line.resize(200);
    return line;
}();
// Derived once at start-up, so neither benchmark's time includes key derivation.
const EnvelopeKey kKey = Envelope::DeriveKey("pass");
const EnvelopeIv kIv = Envelope::ZeroIv();

// Each pass allocates its own sealed and plain strings, a cost the bare version avoids by reusing
// buffers.
void EnvelopeRoundTrip(benchmark::State& state) {
    for (auto _ : state) {
        auto sealed = Envelope::EncryptString(kLine, kKey, kIv);
        auto line = Envelope::DecryptString(sealed, kKey, kIv);
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(EnvelopeRoundTrip);

void BareEvpRoundTrip(benchmark::State& state) {
    // The deleter is a function pointer here, so it has to be passed to the constructor along with
    // the context.
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    // For the 200-byte line: 208 cipher bytes fit in 216, the 210 that decoding writes fit in 224,
    // and the plain buffer has the extra block that decryption may ask for.
    std::vector<uint8_t> cipher(kLine.size() + 16), decoded(cipher.size() + 8), plain(cipher.size() + 16);
    std::vector<uint8_t> sealed(cipher.size() / 3 * 4 + 8);
    for (auto _ : state) {
        int n = 0, last = 0;
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, kKey.data(), kIv.data());
        EVP_EncryptUpdate(ctx.get(), cipher.data(), &n, reinterpret_cast<const uint8_t*>(kLine.data()),
                          static_cast<int>(kLine.size()));
        EVP_EncryptFinal_ex(ctx.get(), cipher.data() + n, &last);
        int sealedLength = EVP_EncodeBlock(sealed.data(), cipher.data(), n + last);
        int decodedLength = EVP_DecodeBlock(decoded.data(), sealed.data(), sealedLength);
        // The same context changes direction here; the init call drops the finished encryption's
        // state.
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, kKey.data(), kIv.data());
        // EVP_DecodeBlock counts "=" padding as data and returns 210 for 208 real bytes. Rounding
        // down to a whole block (210 - 2) removes the surplus, which is never more than 2.
        EVP_DecryptUpdate(ctx.get(), plain.data(), &n, decoded.data(), decodedLength - (decodedLength % 16));
        EVP_DecryptFinal_ex(ctx.get(), plain.data() + n, &last);
        benchmark::DoNotOptimize(plain.data());
    }
}
BENCHMARK(BareEvpRoundTrip);

// The line of 50 six-field records is joined before the loop, so only parsing and splitting into
// rows are timed.
void SplitItemListLine(benchmark::State& state) {
    std::vector<std::string> records;
    for (int i = 0; i < 50; ++i)
        records.push_back(
            JoinRecord({"H" + std::to_string(i), "1", "250", "0", "3", "\xD8\xA2\xDB\x8C\xD8\xAA\xD9\x85"}));
    const std::string line = Join("ItemList", records);
    for (auto _ : state) {
        MessageLine parsed(line);
        auto rows = parsed.Records();
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(SplitItemListLine)->Unit(benchmark::kMicrosecond);

} // namespace
