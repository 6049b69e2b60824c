/*
 * Holds the process-wide settings, merges a JSON config file into them, and decides which
 * addresses are acceptable by scheme and host. The address check works on the text alone and looks
 * up no names.
 */
#include "startup/LoadingSettings.h"

#include "platform/Json.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <fstream>
#include <sstream>

namespace morvik::startup {

LoadingSettings& LoadingSettings::Current() {
    static LoadingSettings settings;
    return settings;
}

Result<void> LoadingSettings::ReadConfigFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return MakeError("Config: cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    auto json = platform::ParseJson(text.str());
    if (!json)
        return Error{"Config: " + file.string() + ": " + json.error()};
    // Work on a copy, so that an error return leaves the current settings whole. The current
    // values also serve as fallbacks, so a key missing from the file keeps what was set before.
    LoadingSettings next = *this;
    auto read = platform::MapRecord(*json, [&next](const nlohmann::json& o) {
        next.contentBase = platform::Optional<std::string>(o, "contentBase", next.contentBase);
        next.sponsorBase = platform::Optional<std::string>(o, "sponsorBase", next.sponsorBase);
        next.webPage = platform::Optional<std::string>(o, "webPage", next.webPage);
        next.market = platform::Optional<int>(o, "market", next.market);
        next.debug = platform::Optional<bool>(o, "debug", next.debug);
        next.resetpass = platform::Optional<bool>(o, "resetpass", next.resetpass);
        next.startupPassword = platform::Optional<std::string>(o, "startupPassword", next.startupPassword);
        next.caFile = platform::Optional<std::string>(o, "caFile", next.caFile);
        return true;
    });
    if (!read)
        return Error{"Config: " + file.string() + ": " + read.error()};
    *this = std::move(next);
    return {};
}

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The host of "scheme://[user@]host[:port][/...]": an IPv6 literal without its brackets.
std::string HostOf(std::string_view rest) {
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // Handled before the port is cut off, because an IPv6 literal contains colons itself:
    // "[::1]:8080" gives "::1". Without a closing bracket the host is empty, which is no loopback
    // host.
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        return close == std::string_view::npos ? std::string() : std::string(authority.substr(1, close - 1));
    }
    return Lower(authority.substr(0, authority.find(':')));
}

bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

} // namespace

bool IsSafeAddress(std::string_view url) {
    const std::string lower = Lower(url.substr(0, 8));
    if (lower.starts_with("https://"))
        return url.size() > 8;
    if (!lower.starts_with("http://"))
        return false;
    return IsLoopbackHost(HostOf(url.substr(7)));
}

} // namespace morvik::startup
