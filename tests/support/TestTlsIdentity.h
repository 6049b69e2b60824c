#pragma once
// A server's certificate chain and private key, both PEM, for a test server that speaks TLS.

#include <string>

namespace morvik::test {

struct TestTlsIdentity {
    std::string certPem;
    std::string keyPem;
};

} // namespace morvik::test
