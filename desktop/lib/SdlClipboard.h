#pragma once
// SdlClipboard: hands copied text to the desktop's clipboard through SDL. A failure is logged; the game
// goes on. Main thread only.

#include "engine/Clipboard.h"

namespace morvik::desktop {

class SdlClipboard final : public engine::ClipboardBackend {
public:
    void SetText(const std::string& text) override;
};

} // namespace morvik::desktop
