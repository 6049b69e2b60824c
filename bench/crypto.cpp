// The line envelope (AES-256-CBC then Base64) through Crypto, against the same work done with bare
// EVP calls on reused buffers. The ratio of the two is the cost of our wrapper: keep it under 1.5.

#include "platform/Crypto.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using morvik::platform::Crypto;

// Seven 32-byte records make 224 bytes, cut back to 200, so the last record stops after 8 bytes.
// Only the length matters to the cipher, which takes plain bytes. It must stay above kKey, as
// objects in one file are built in order of declaration.
const std::string kText = [] {
    std::string text;
    while (text.size() < 200)
        text += "{\"cmd\":\"chat\",\"text\":\"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\"}";
    text.resize(200);
    return text;
}();

const std::array<uint8_t, 32> kKey = Crypto::Sha256(Crypto::AsBytes("pass"));
const std::array<uint8_t, 16> kIv{};

// Gives the decoding benchmarks their input outside the timed loop. A failed encryption yields an
// empty string.
std::string SealedText() {
    auto cipher = Crypto::Aes256CbcEncrypt(Crypto::AsBytes(kText), kKey, kIv);
    return cipher ? Crypto::Base64Encode(*cipher) : std::string();
}

// Stateless deleter, so the unique_ptr stays the size of a plain pointer.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
struct CipherFree {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};

// The baseline gets the fastest setup EVP allows: a pre-fetched cipher and one context for the loop.
struct BareEvp {
    // A fetched cipher is owned by the caller and must go back through EVP_CIPHER_free. Fetching
    // searches the providers, so it is done once per benchmark and not per iteration.
    std::unique_ptr<EVP_CIPHER, CipherFree> cipher{EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)};
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx{EVP_CIPHER_CTX_new()};
};

void CryptoEncryptEncode(benchmark::State& state) {
    for (auto _ : state) {
        auto cipher = Crypto::Aes256CbcEncrypt(Crypto::AsBytes(kText), kKey, kIv);
        std::string sealed = Crypto::Base64Encode(*cipher);
        benchmark::DoNotOptimize(sealed.data());
    }
}
BENCHMARK(CryptoEncryptEncode);

void CryptoDecodeDecrypt(benchmark::State& state) {
    const std::string sealed = SealedText();
    for (auto _ : state) {
        auto cipher = Crypto::Base64Decode(sealed);
        auto plain = Crypto::Aes256CbcDecrypt(*cipher, kKey, kIv);
        benchmark::DoNotOptimize(plain->data());
    }
}
BENCHMARK(CryptoDecodeDecrypt);

void BareEvpEncryptEncode(benchmark::State& state) {
    BareEvp evp;
    // Padding adds 1 to 16 bytes, so one spare block is always enough: 200 bytes become 208 in a
    // buffer of 216.
    std::vector<uint8_t> cipher(kText.size() + 16);
    // Base64 turns 208 bytes into 280 characters, and EVP_EncodeBlock also writes a closing NUL.
    // The buffer holds 216 / 3 * 4 + 8 = 296.
    std::vector<uint8_t> sealed(cipher.size() / 3 * 4 + 8);
    const auto* plain = reinterpret_cast<const uint8_t*>(kText.data());
    for (auto _ : state) {
        int written = 0;
        int last = 0;
        // Each pass must start with an init, because the final call below ends the operation. The
        // context's memory is kept.
        EVP_EncryptInit_ex2(evp.ctx.get(), evp.cipher.get(), kKey.data(), kIv.data(), nullptr);
        EVP_EncryptUpdate(evp.ctx.get(), cipher.data(), &written, plain, static_cast<int>(kText.size()));
        // The update wrote the 12 full blocks (192 bytes). This call pads the 8 bytes left over
        // into one more block, placed right after them.
        EVP_EncryptFinal_ex(evp.ctx.get(), cipher.data() + written, &last);
        int length = EVP_EncodeBlock(sealed.data(), cipher.data(), written + last);
        benchmark::DoNotOptimize(length);
        benchmark::DoNotOptimize(sealed.data());
    }
}
BENCHMARK(BareEvpEncryptEncode);

void BareEvpDecodeDecrypt(benchmark::State& state) {
    const std::string sealed = SealedText();
    BareEvp evp;
    std::vector<uint8_t> cipher(sealed.size() / 4 * 3);
    std::vector<uint8_t> plain(cipher.size() + 16);
    // Counts the trailing "=" signs: 208 sealed bytes leave a remainder of 1 when divided by 3, so
    // the text ends in two and the decoded length drops from 210 to 208.
    const int padding = static_cast<int>(sealed.size() - sealed.find_last_not_of('=') - 1);
    for (auto _ : state) {
        int decoded = EVP_DecodeBlock(cipher.data(), reinterpret_cast<const uint8_t*>(sealed.data()),
                                      static_cast<int>(sealed.size()));
        // EVP_DecodeBlock counts the "=" padding as zero bytes.
        decoded -= padding;
        int written = 0;
        int last = 0;
        EVP_DecryptInit_ex2(evp.ctx.get(), evp.cipher.get(), kKey.data(), kIv.data(), nullptr);
        EVP_DecryptUpdate(evp.ctx.get(), plain.data(), &written, cipher.data(), decoded);
        // With padding on, the update holds back the last block. This call checks its padding and
        // releases the remaining 8 bytes, so a wrong key or length usually shows up here.
        if (EVP_DecryptFinal_ex(evp.ctx.get(), plain.data() + written, &last) != 1)
            state.SkipWithError("bare decryption failed");
        benchmark::DoNotOptimize(plain.data());
    }
}
BENCHMARK(BareEvpDecodeDecrypt);

} // namespace
