#pragma once
// DownloadPanel: the panel the catalogue loaders show while a catalogue file downloads, with its bar
// (fill 0..1). The loading screen implements it and registers itself as the current panel while it
// lives; loaders look the panel up on every use, so once it is gone nothing is shown and nothing
// dangles. Main thread only.

namespace morvik::startup {

class DownloadPanel {
public:
    DownloadPanel() = default;
    DownloadPanel(const DownloadPanel&) = delete;
    DownloadPanel& operator=(const DownloadPanel&) = delete;
    // A panel that is current stops being current when it goes.
    virtual ~DownloadPanel();

    virtual void Show(bool shown) = 0;
    virtual void SetProgress(float fill) = 0;

    // The panel loaders show; nullptr when none is registered.
    static DownloadPanel* Current();
    static void SetCurrent(DownloadPanel* panel);
};

} // namespace morvik::startup
