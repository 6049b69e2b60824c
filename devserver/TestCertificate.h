#pragma once
// Certificates made at run time for the local servers: a private CA and a server certificate it signs,
// valid for localhost, 127.0.0.1 and ::1, so https and wss run on loopback with peer verification on.
// For tests and local play only: the keys are unencrypted, in memory and in the folder they are written to.

#include "platform/Result.h"

#include <filesystem>
#include <string>

namespace morvik::devserver {

struct TestCertificate {
    std::string caPem;   // what a client trusts: its CA file
    std::string certPem; // the server's certificate
    std::string keyPem;  // the server's private key (PKCS#8, unencrypted)

    // A fresh CA and a server certificate signed by it (EC P-256, valid from an hour ago for 30 days).
    static Result<TestCertificate> Make();
    // A self-signed server certificate for the same names that no CA vouches for, so a client that trusts
    // Make()'s CA refuses it. Its caPem is the certificate itself.
    static Result<TestCertificate> MakeUntrusted();

    // Writes ca.pem, cert.pem and key.pem (readable by the owner only) into dir, creating dir if needed.
    Result<void> WriteTo(const std::filesystem::path& dir) const;
};

} // namespace morvik::devserver
