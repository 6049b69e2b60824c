/*
 * Keeps the client's process-wide state in static storage and answers questions about version,
 * device and network from it, the system and the data folder. The device id is read from its file,
 * or made and written there, then cached with the folder it belongs to. Addresses to open must
 * pass a scheme and control-byte check before they are recorded and handed to the handler.
 * Quitting and the frame rate are plain values for the host to read. Nothing here is locked, so
 * calls belong on one thread.
 */
#include "engine/Application.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/UrlHandler.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>

namespace morvik::engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kIdentifier = "com.morvik.client";
constexpr const char* kProductNameFile = "/sys/devices/virtual/dmi/id/product_name";
constexpr std::string_view kDeviceIdFile = "device_id";
constexpr size_t kDeviceIdBytes = 16;
constexpr std::array<std::string_view, 3> kOpenableSchemes = {"http", "https", "mailto"};

struct ApplicationState {
    std::function<NetworkReachability()> probe;
    bool loopbackReachable = false;
    std::vector<std::string> openedUrls;
    std::unique_ptr<UrlHandler> urlHandler;
    bool quitting = false;
    // The id is cached per data folder, since tests switch folders.
    fs::path deviceIdFolder;
    std::string deviceId;
};

// Built on the first call, so code that runs during static initialisation can use it too.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

NetworkReachability ProbeInterfaces() {
    if (State().loopbackReachable)
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    ifaddrs* raw = nullptr;
    if (getifaddrs(&raw) != 0)
        return NetworkReachability::NotReachable;
    // From here on every return frees the list that getifaddrs() allocated.
    std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(raw, &freeifaddrs);
    for (const ifaddrs* entry = raw; entry; entry = entry->ifa_next) {
        bool up = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
        bool loopback = entry->ifa_flags & IFF_LOOPBACK;
        // ifa_addr can be null for an interface without an address, so it is tested before the
        // family is read.
        bool addressed = entry->ifa_addr &&
                         (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        if (up && !loopback && addressed)
            return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    return NetworkReachability::NotReachable;
}

std::string Trim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    // The reverse search stops at the last character that is not a space, and base() points just
    // past it. Text that is all space becomes empty at this step.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    return text;
}

bool IsDeviceId(std::string_view text) {
    // Two hex digits for each of 16 bytes make 32 characters. Upper case is accepted although
    // MakeDeviceId() writes lower case.
    return text.size() == kDeviceIdBytes * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c));
           });
}

std::string MakeDeviceId() {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::random_device device;
    std::string id;
    for (size_t i = 0; i < kDeviceIdBytes; ++i) {
        // The low byte of each draw is kept and written high digit first: 0xa7 becomes "a7".
        auto byte = static_cast<unsigned>(device() & 0xff);
        id += kHex[byte >> 4];
        id += kHex[byte & 0xf];
    }
    return id;
}

// Written beside and renamed over, so a crash never leaves half an id.
void WriteDeviceId(const fs::path& file, const std::string& id) {
    fs::path temporary = file;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename. The flush makes a failed write show
        // up here, while the existing file is still as it was.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) {
            Log::Warning("Application: cannot write " + temporary.string());
            return;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec)
        Log::Warning("Application: cannot write " + file.string() + ": " + ec.message());
}

std::string LoadOrMakeDeviceId() {
    auto file = DataFolder::Resolve(kDeviceIdFile);
    if (!file) {
        Log::Warning(file.error());
        // Without a usable path the id is not stored; it lasts only as long as the caller's cached
        // copy.
        return MakeDeviceId();
    }
    std::ifstream in(*file);
    std::string stored;
    // A missing or empty file falls through silently, as on a first run; a first line that is not
    // an id is warned about and then replaced.
    if (in && std::getline(in, stored)) {
        stored = Trim(std::move(stored));
        if (IsDeviceId(stored))
            return stored;
        Log::Warning("Application: " + file->string() + " holds no device id; making a new one");
    }
    std::string id = MakeDeviceId();
    WriteDeviceId(*file, id);
    return id;
}

// The scheme, lower-cased, when the address has a well-formed one.
std::string SchemeOf(std::string_view url) {
    size_t colon = url.find(':');
    // "HTTPS:x" gives "https", while ":x", "a b:x" and "1a:x" give an empty string, which
    // OpenURL() refuses because its list has no such entry.
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.')
            return {};
        scheme += static_cast<char>(std::tolower(byte));
    }
    return std::isalpha(static_cast<unsigned char>(scheme.front())) ? scheme : std::string{};
}

// What the log may show of an address: no query, no fragment, no control bytes.
std::string Loggable(std::string_view url) {
    return Log::Printable(url.substr(0, url.find_first_of("?#")));
}

} // namespace

std::string_view Application::version() {
    return MORVIK_VERSION;
}
std::string_view Application::identifier() {
    return kIdentifier;
}

NetworkReachability Application::internetReachability() {
    auto& probe = State().probe;
    return probe ? probe() : ProbeInterfaces();
}

void Application::SetReachabilityProbe(std::function<NetworkReachability()> probe) {
    State().probe = std::move(probe);
}

void Application::SetLoopbackReachable(bool reachable) {
    State().loopbackReachable = reachable;
}

std::string Application::deviceModel() {
    std::ifstream in(kProductNameFile);
    std::string name;
    if (in && std::getline(in, name)) {
        name = Trim(std::move(name));
        if (!name.empty())
            return name;
    }
    // Reached when the product name cannot be read or its first line is blank.
    utsname system{};
    if (uname(&system) == 0)
        return system.machine;
    return "unknown";
}

std::string Application::deviceUniqueIdentifier() {
    auto& state = State();
    const fs::path& folder = DataFolder::Root();
    // Looked up again only after a change of folder. Caching the id even when writing it failed
    // keeps it the same for the rest of the run.
    if (state.deviceId.empty() || state.deviceIdFolder != folder) {
        state.deviceId = LoadOrMakeDeviceId();
        state.deviceIdFolder = folder;
    }
    return state.deviceId;
}

bool Application::OpenURL(std::string_view url) {
    std::string scheme = SchemeOf(url);
    bool controlBytes = std::any_of(url.begin(), url.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    if (controlBytes ||
        std::find(kOpenableSchemes.begin(), kOpenableSchemes.end(), scheme) == kOpenableSchemes.end()) {
        Log::Warning("Application: refused to open '" + Loggable(url) + "': only http, https and mailto");
        return false;
    }
    auto& state = State();
    // Recorded before the handler runs, and also when there is none, so a result of true means the
    // address was accepted and not that something opened it.
    state.openedUrls.emplace_back(url);
    Log::Info("Application: opening " + Loggable(url));
    if (state.urlHandler)
        state.urlHandler->Open(state.openedUrls.back());
    return true;
}

void Application::SetUrlHandler(std::unique_ptr<UrlHandler> handler) {
    State().urlHandler = std::move(handler);
}

const std::vector<std::string>& Application::openedUrls() {
    return State().openedUrls;
}
void Application::ClearOpenedUrls() {
    State().openedUrls.clear();
}

void Application::Quit() {
    State().quitting = true;
}
bool Application::isQuitting() {
    return State().quitting;
}
void Application::ResetQuit() {
    State().quitting = false;
}

} // namespace morvik::engine

namespace morvik::engine {

namespace {
int g_targetFrameRate = 60;
}

void Application::SetTargetFrameRate(int fps) {
    // Zero and negative rates fall back to 60, so a host that divides by the rate never meets 0.
    g_targetFrameRate = fps > 0 ? fps : 60;
}
int Application::targetFrameRate() {
    return g_targetFrameRate;
}

} // namespace morvik::engine
