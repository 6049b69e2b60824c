#pragma once
// Application: facts about the running client (version, identifier, device, network) and the requests
// it makes of its host (open an address, quit). The host ends its loop once isQuitting(). Main thread
// only.

#include "engine/NetworkReachability.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvik::engine {

class UrlHandler;

class Application {
public:
    static std::string_view version();
    static std::string_view identifier();

    // Asks the probe each call. The default probe says ReachableViaLocalAreaNetwork when any
    // interface other than loopback is up and has an address, else NotReachable; with
    // SetLoopbackReachable(true) (playing against the local server) it always says reachable.
    static NetworkReachability internetReachability();
    // An empty function restores the default probe.
    static void SetReachabilityProbe(std::function<NetworkReachability()> probe);
    static void SetLoopbackReachable(bool reachable);

    // The machine's product name from the firmware tables, else the CPU architecture (uname).
    static std::string deviceModel();
    // A random id made on first use and kept in the data folder's "device_id" file; if that cannot be
    // written, the id still holds for this run.
    static std::string deviceUniqueIdentifier();

    // Hands an http, https or mailto address to the installed UrlHandler, records it (openedUrls) and
    // logs it without its query and fragment, which may carry a token. Any other scheme, or an address
    // with control bytes, is refused and logged: an address from outside must not start an arbitrary
    // program. Returns whether it went on.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();
    static void ClearOpenedUrls();
    // nullptr: record and log only, the headless default.
    static void SetUrlHandler(std::unique_ptr<UrlHandler> handler);

    // The frame rate the host paces its loop at.
    static void SetTargetFrameRate(int fps);
    static int targetFrameRate();

    static void Quit();
    static bool isQuitting();
    // For hosts that run the loop again after a quit (tests).
    static void ResetQuit();
};

} // namespace morvik::engine
