/*
 * Generates short-lived P-256 certificates in memory with OpenSSL and writes them out as PEM. Make
 * builds a CA and a localhost certificate signed by it; MakeUntrusted builds a single self-signed
 * localhost certificate. Both go through MakeKey, MakeCertificate and ToPem in that order, and
 * nothing touches the disk until WriteTo. The OpenSSL objects made on the way sit in unique_ptrs
 * with the matching free function, so an early return on error releases them.
 */
#include "devserver/TestCertificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <array>
#include <fstream>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>

namespace morvik::devserver {

namespace {

template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* pointer) const {
        Free(pointer);
    }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509_free>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, Deleter<X509_EXTENSION_free>>;
using BioPtr = std::unique_ptr<BIO, Deleter<BIO_free>>;
using BignumPtr = std::unique_ptr<BIGNUM, Deleter<BN_free>>;

// One X509v3 extension in OpenSSL's configuration syntax, where a leading "critical," marks it as
// one a verifier must not ignore.
struct Extension {
    int nid;
    const char* value;
};

// pathlen:0 lets this CA sign end certificates but no further CAs. The subject key id is needed
// too: the server certificate's "keyid:always" copies it and fails without it.
constexpr std::array kCaExtensions = {
    Extension{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
    Extension{NID_key_usage, "critical,keyCertSign,cRLSign"},
    Extension{NID_subject_key_identifier, "hash"},
};

// What the clients check: the loopback names they connect by, and a key usage that fits ECDHE-ECDSA.
constexpr std::array kServerExtensions = {
    Extension{NID_basic_constraints, "critical,CA:FALSE"},
    Extension{NID_key_usage, "critical,digitalSignature"},
    Extension{NID_ext_key_usage, "serverAuth"},
    Extension{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"},
    Extension{NID_subject_key_identifier, "hash"},
    Extension{NID_authority_key_identifier, "keyid:always"},
};

// NOTE: no authority key id here: a self-signed certificate names no other issuer.
constexpr std::array kSelfSignedExtensions = {
    Extension{NID_basic_constraints, "critical,CA:FALSE"},
    Extension{NID_key_usage, "critical,digitalSignature,keyCertSign"},
    Extension{NID_ext_key_usage, "serverAuth"},
    Extension{NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"},
};

constexpr long kValidFromSeconds = -60L * 60;         // an hour back, for clocks a little behind
constexpr long kValidForSeconds = 30L * 24 * 60 * 60; // thirty days
// 20 octets are 160 bits, but the top bit of a DER integer is its sign: a number with its 160th
// bit set would need a leading zero octet, making 21.
constexpr int kSerialBits = 159;                      // positive and within the 20 octets RFC 5280 allows

Error OpenSslError(std::string_view what) {
    std::array<char, 256> text{};
    // Takes the oldest queued error and then empties the queue, so a later failure can't report a
    // leftover. The buffer starts zeroed and the fallback copies at most 255 characters, so the
    // text stays terminated.
    const unsigned long code = ERR_get_error();
    if (code != 0)
        ERR_error_string_n(code, text.data(), text.size());
    else
        std::string_view("unknown error").copy(text.data(), text.size() - 1);
    ERR_clear_error();
    return MakeError("TestCertificate: " + std::string(what) + ": " + text.data());
}

Result<KeyPtr> MakeKey() {
    KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key)
        return OpenSslError("key generation failed");
    return key;
}

// Makes a certificate for subjectKey named commonName, signed by issuerKey. With no issuer it is self-signed.
Result<CertPtr> MakeCertificate(EVP_PKEY* subjectKey, const char* commonName,
                                std::span<const Extension> extensions, X509* issuer, EVP_PKEY* issuerKey) {
    CertPtr cert(X509_new());
    BignumPtr serial(BN_new());
    if (!cert || !serial)
        return OpenSslError("out of memory");
    X509* self = cert.get();
    if (X509_set_version(self, X509_VERSION_3) != 1 ||
        BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(self)) == nullptr ||
        X509_gmtime_adj(X509_getm_notBefore(self), kValidFromSeconds) == nullptr ||
        X509_gmtime_adj(X509_getm_notAfter(self), kValidForSeconds) == nullptr ||
        X509_set_pubkey(self, subjectKey) != 1)
        return OpenSslError("certificate fields");

    X509_NAME* name = X509_get_subject_name(self);
    const auto* cn = reinterpret_cast<const unsigned char*>(commonName);
    if (X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("Morvik local test"), -1, -1,
                                   0) != 1 ||
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, cn, -1, -1, 0) != 1)
        return OpenSslError("certificate name");
    // A self-signed certificate takes its issuer name from its own subject, so the subject must be
    // complete before this.
    X509* signer = issuer != nullptr ? issuer : self;
    if (X509_set_issuer_name(self, X509_get_subject_name(signer)) != 1)
        return OpenSslError("issuer name");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Extensions read from both certificates: "hash" uses the subject's public key, set above, and
    // "keyid" the signer's subject key id, so both must be in place by now.
    X509V3_set_ctx(&context, signer, self, nullptr, nullptr, 0);
    for (const Extension& extension : extensions) {
        ExtensionPtr made(X509V3_EXT_conf_nid(nullptr, &context, extension.nid, extension.value));
        // X509_add_ext stores a copy, so made still owns and frees its extension.
        if (!made || X509_add_ext(self, made.get(), -1) != 1)
            return OpenSslError(std::string("extension ") + OBJ_nid2sn(extension.nid));
    }
    // Signing comes last, as the signature covers the fields set above. X509_sign returns the
    // signature's size, so success is any positive number.
    if (X509_sign(self, issuerKey, EVP_sha256()) <= 0)
        return OpenSslError("signing failed");
    return cert;
}

template <typename Write>
Result<std::string> ToPem(Write write, std::string_view what) {
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1)
        return OpenSslError(std::string("writing PEM of ") + std::string(what));
    char* data = nullptr;
    // The data belongs to bio and is freed with it, so it is copied into the string before
    // returning.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

Result<std::string> CertificatePem(X509* cert) {
    return ToPem([cert](BIO* bio) { return PEM_write_bio_X509(bio, cert); }, "certificate");
}

Result<std::string> KeyPem(EVP_PKEY* key) {
    return ToPem(
        [key](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); },
        "key");
}

Result<void> WriteFile(const std::filesystem::path& path, const std::string& text, bool ownerOnly) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return MakeError("TestCertificate: cannot write " + path.string());
    if (ownerOnly) {
        // Restricted before the key goes in, so it is never readable by others, not even briefly.
        std::error_code ec;
        std::filesystem::permissions(path,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::replace, ec);
        if (ec)
            return MakeError("TestCertificate: cannot restrict " + path.string() + ": " + ec.message());
    }
    out << text;
    // Closing flushes the buffer, so a full disk shows up in the check below and not in a
    // destructor that would hide it.
    out.close();
    if (!out)
        return MakeError("TestCertificate: cannot write " + path.string());
    return {};
}

} // namespace

Result<TestCertificate> TestCertificate::Make() {
    MORVIK_TRY(caKey, MakeKey());
    // The CA key makes two signatures, this one and the server certificate's, and is then freed.
    // It isn't returned, so no more certificates can be made under this CA.
    MORVIK_TRY(caCert, MakeCertificate(caKey.get(), "Morvik Test CA", kCaExtensions, nullptr, caKey.get()));
    MORVIK_TRY(serverKey, MakeKey());
    MORVIK_TRY(serverCert,
               MakeCertificate(serverKey.get(), "localhost", kServerExtensions, caCert.get(), caKey.get()));

    MORVIK_TRY(caPem, CertificatePem(caCert.get()));
    MORVIK_TRY(certPem, CertificatePem(serverCert.get()));
    MORVIK_TRY(keyPem, KeyPem(serverKey.get()));
    return TestCertificate{std::move(caPem), std::move(certPem), std::move(keyPem)};
}

Result<TestCertificate> TestCertificate::MakeUntrusted() {
    MORVIK_TRY(key, MakeKey());
    MORVIK_TRY(cert, MakeCertificate(key.get(), "localhost", kSelfSignedExtensions, nullptr, key.get()));
    MORVIK_TRY(certPem, CertificatePem(cert.get()));
    MORVIK_TRY(keyPem, KeyPem(key.get()));
    // The certificate stands as its own CA, so both fields hold the same PEM, and certPem is
    // copied because it is used twice.
    return TestCertificate{certPem, certPem, std::move(keyPem)};
}

Result<void> TestCertificate::WriteTo(const std::filesystem::path& dir) const {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return MakeError("TestCertificate: cannot create " + dir.string() + ": " + ec.message());
    // Writing stops at the first failure and leaves the files already written. Existing files of
    // these names are overwritten.
    if (auto written = WriteFile(dir / "ca.pem", caPem, false); !written)
        return written;
    if (auto written = WriteFile(dir / "cert.pem", certPem, false); !written)
        return written;
    return WriteFile(dir / "key.pem", keyPem, true);
}

} // namespace morvik::devserver
