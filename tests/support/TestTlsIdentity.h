#pragma once
// A server's certificate chain and private key, both PEM, for a test server that speaks TLS.

#include "devserver/TlsIdentity.h"

namespace morvik::test {

using TestTlsIdentity = devserver::TlsIdentity;

} // namespace morvik::test
