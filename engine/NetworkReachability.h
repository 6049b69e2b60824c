#pragma once

namespace morvik::engine {

// How the device reaches the internet, as far as the client can tell.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

} // namespace morvik::engine
