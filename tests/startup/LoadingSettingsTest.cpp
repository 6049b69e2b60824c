/*
 * Runs IsSafeAddress over a table of addresses: https passes when a host follows, plain http only
 * for a loopback host.
 */
#include "startup/LoadingSettings.h"

#include <gtest/gtest.h>

using morvik::startup::IsSafeAddress;

namespace {

TEST(LoadingSettings, PlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool safe;
    };
    // The host has to match as a whole. A test of its beginning would let 127.0.0.1.example.com
    // and localhost.example.com through, though both name other machines.
    const Case cases[] = {
        {"https://example.com", true},
        {"HTTPS://example.com/base", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.9.8.7", true},
        {"http://localhost:99/x", true},
        {"http://LocalHost", true},
        {"http://[::1]:8080", true},
        {"http://example.invalid", false},
        {"http://128.0.0.1", false},
        {"http://127.0.0.1.example.com", false},
        {"http://127.0.0.1@example.com/", false}, // the host comes after the user part
        {"http://localhost.example.com", false},
        {"http://[::2]:80", false},
        {"http://[::1", false},
        {"http://127.1", false}, // short forms are not read as loopback
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeAddress(c.url), c.safe) << c.url;
}

} // namespace
