#pragma once
// UrlHandler: what opens a page the game asks for. The desktop host installs one that hands the
// address to the system's URL handler; without one, Application only records and logs the address.
// Application has already refused any scheme but http, https and mailto. Main thread only.

#include <string>

namespace morvik::engine {

class UrlHandler {
public:
    virtual ~UrlHandler() = default;
    virtual void Open(const std::string& url) = 0;
};

} // namespace morvik::engine
