#pragma once
// The one log line of a link's failed step: which link, which step, and why, the cause made printable
// (it may come from the peer).

#include "engine/Log.h"

#include <string>
#include <string_view>

namespace morvik::net {

inline void LogLinkFailure(std::string_view link, std::string_view step, std::string_view cause) {
    engine::Log::Error(std::string(link) + ": " + std::string(step) +
                       " failed: " + engine::Log::Printable(cause));
}

} // namespace morvik::net
