#pragma once
// A server's certificate chain and private key, both PEM, for a listener that speaks TLS.

#include <string>

namespace morvik::devserver {

struct TlsIdentity {
    std::string certPem;
    std::string keyPem;
};

} // namespace morvik::devserver
