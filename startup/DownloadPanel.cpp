/*
 * Keeps one unowned pointer that SetCurrent writes and Current reads.
 */
#include "startup/DownloadPanel.h"

namespace morvik::startup {

namespace {

DownloadPanel*& Slot() {
    static DownloadPanel* current = nullptr;
    return current;
}

} // namespace

DownloadPanel::~DownloadPanel() {
    // A panel that has been replaced must not clear its successor's registration.
    if (Slot() == this)
        Slot() = nullptr;
}

DownloadPanel* DownloadPanel::Current() {
    return Slot();
}

void DownloadPanel::SetCurrent(DownloadPanel* panel) {
    Slot() = panel;
}

} // namespace morvik::startup
