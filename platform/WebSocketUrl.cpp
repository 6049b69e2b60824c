/*
 * Splits a ws or wss address into scheme, host, port and request target from left to right, and
 * builds the Host header value back from the result. Parse cuts views out of the caller's text and
 * copies the accepted pieces into the result; the first bad piece ends it with an error. Both
 * directions share the scheme table: Parse fills in the default port from it, and Authority leaves
 * that port out again.
 */
#include "platform/WebSocketUrl.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace morvik::platform {

namespace {

struct Scheme {
    std::string_view name;
    bool secure;
    std::string_view defaultPort;
};

// Authority looks a row up by its secure flag and uses it without an end check, so the table needs
// a row for true and one for false.
constexpr std::array kSchemes = {
    Scheme{"ws", false, "80"},
    Scheme{"wss", true, "443"},
};

// Five digits keep the sum in ParsePort at 99999 or less, so it cannot overflow before the range
// check.
constexpr size_t kMaxPortDigits = 5;
constexpr unsigned kMaxPort = 65535;

// The cast is needed because the cctype functions are undefined for negative values, which a
// non-ASCII byte in a plain char can be.
bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Given both ends, std::equal also compares lengths, so "ws" does not match the start of "wss".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// RFC 3986 3.1: a letter, then letters, digits, "+", "-" or ".".
bool IsScheme(std::string_view text) {
    return !text.empty() && IsAlpha(text.front()) && std::all_of(text.begin(), text.end(), [](char c) {
        return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
    });
}

// Names as DNS and the resolver take them; anything else (spaces, percent-escapes, non-ASCII) is refused
// here rather than sent to the resolver.
bool IsHostName(std::string_view text) {
    // Empty text passes; Parse tests for an empty host separately.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_'; });
}

bool IsIpv6Literal(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsHexDigit(c) || c == ':' || c == '.'; });
}

// Control characters and spaces would break the request line.
bool IsTarget(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // As unsigned, bytes from 0x80 up pass; as a signed char they would be negative and
        // refused with the control characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

// The result is normalised: "0080" becomes 80 and comes back as "80", so Authority's text
// comparison still recognises the default port.
Result<std::string> ParsePort(std::string_view text, std::string_view fallback) {
    if (text.empty())
        return std::string(fallback);
    if (text.size() > kMaxPortDigits || !std::all_of(text.begin(), text.end(), IsDigit))
        return MakeError("WebSocket: bad port in URL");
    unsigned value = 0;
    for (char c : text)
        value = value * 10 + static_cast<unsigned>(c - '0');
    if (value == 0 || value > kMaxPort)
        return MakeError("WebSocket: bad port in URL");
    return std::to_string(value);
}

} // namespace

std::string WebSocketUrl::Authority() const {
    // Parse lets a colon into the host only from the bracketed form, so a colon here means IPv6.
    // Over ws, "::1" with port 8080 gives "[::1]:8080", and with port 80 just "[::1]".
    std::string authority = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(),
                                     [this](const Scheme& row) { return row.secure == secure; });
    if (port != scheme->defaultPort)
        authority += ":" + port;
    return authority;
}

Result<WebSocketUrl> WebSocketUrl::Parse(std::string_view url) {
    const size_t colon = url.find(':');
    const std::string_view schemeText = url.substr(0, colon);
    // An address without a scheme can still get past this: "example.com:80" has the well-formed
    // scheme "example.com" and is refused by the table lookup below.
    if (colon == std::string_view::npos || !IsScheme(schemeText))
        return MakeError("WebSocket: URL has no scheme");
    const auto scheme = std::find_if(kSchemes.begin(), kSchemes.end(), [&](const Scheme& row) {
        return EqualsIgnoringCase(row.name, schemeText);
    });
    if (scheme == kSchemes.end())
        return MakeError("Unsupported protocol: " + std::string(schemeText));

    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//"))
        return MakeError("WebSocket: URL has no host");
    rest.remove_prefix(2);

    // A fragment is never sent (RFC 6455 3), so it is dropped along with the rest after it.
    rest = rest.substr(0, rest.find('#'));
    const size_t targetStart = rest.find_first_of("/?");
    const std::string_view authority = rest.substr(0, targetStart);
    std::string_view target =
        targetStart == std::string_view::npos ? std::string_view() : rest.substr(targetStart);
    // Tested before the colon split, which would otherwise take the user name in "user:word@host"
    // for the host.
    if (authority.find('@') != std::string_view::npos)
        return MakeError("WebSocket: user names in URLs are not supported");

    WebSocketUrl parsed;
    parsed.secure = scheme->secure;
    std::string_view portText;
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return MakeError("WebSocket: unterminated IPv6 address in URL");
        // For "[::1]:80" the bracket closes at 4, so three characters from 1 give "::1", and ":80"
        // is left for the port.
        const std::string_view address = authority.substr(1, close - 1);
        if (address.empty() || !IsIpv6Literal(address))
            return MakeError("WebSocket: bad IPv6 address in URL");
        parsed.host = address;
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':'))
            return MakeError("WebSocket: bad port in URL");
        portText = after.empty() ? after : after.substr(1);
    } else {
        // Splits at the first colon, so an IPv6 address without brackets is refused: "fe80::1"
        // gives host "fe80" and port ":1", which ParsePort rejects.
        const size_t portColon = authority.find(':');
        parsed.host = authority.substr(0, portColon);
        if (portColon != std::string_view::npos)
            portText = authority.substr(portColon + 1);
        if (!IsHostName(parsed.host))
            return MakeError("WebSocket: bad host name in URL");
    }
    if (parsed.host.empty())
        return MakeError("WebSocket: URL has no host");
    MORVIK_TRY(port, ParsePort(portText, scheme->defaultPort));
    parsed.port = std::move(port);

    if (!IsTarget(target))
        return MakeError("WebSocket: bad character in URL path");
    // A query directly after the host gets its slash here: "?x=1" becomes "/?x=1", and an empty
    // target becomes "/".
    parsed.path = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
    return parsed;
}

} // namespace morvik::platform
