#pragma once
// TextHooks: what the host plugs into every Text at start-up. Texts marked right-to-left go through the
// original platform's shaper (RtlShaper::Shape, whole text, Latin runs kept in order) because the
// stored Persian texts are written for it; left-to-right texts are never shaped. Sizes for layout come
// from the real font when the host draws, else from Text's estimate; so does where a press puts an input
// field's caret. Main thread only.

namespace morvik::desktop {

class FontLibrary;

class TextHooks {
public:
    TextHooks() = delete;

    static void InstallShaper();
    // The measurer and the input fields' caret locator. The fonts must outlive them: Remove them before
    // they go.
    static void InstallMeasurer(FontLibrary& fonts);
    static void Remove();
};

} // namespace morvik::desktop
