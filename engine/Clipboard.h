#pragma once
// Clipboard: the desktop's clipboard for text the game copies. The desktop host installs a backend that
// hands the text to the system; without one (headless, tests) the text is only kept here. Main thread
// only.

#include <memory>
#include <string>
#include <string_view>

namespace morvik::engine {

class ClipboardBackend {
public:
    virtual ~ClipboardBackend() = default;
    virtual void SetText(const std::string& text) = 0;
};

class Clipboard {
public:
    static void SetText(std::string_view text);
    // The text last copied through the game.
    static const std::string& text();
    // nullptr: keep the text only, the headless default.
    static void SetBackend(std::unique_ptr<ClipboardBackend> backend);
};

} // namespace morvik::engine
