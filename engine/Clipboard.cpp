/*
 * Keeps the last copied text in one shared state and passes each copy on to the backend, if one is
 * installed.
 */
#include "engine/Clipboard.h"

namespace morvik::engine {

namespace {

struct ClipboardState {
    std::string text;
    std::unique_ptr<ClipboardBackend> backend;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

} // namespace

void Clipboard::SetText(std::string_view text) {
    auto& state = State();
    state.text = std::string(text);
    if (state.backend)
        state.backend->SetText(state.text);
}

// The reference points into the shared state, so a later SetText changes what it reads.
const std::string& Clipboard::text() {
    return State().text;
}

void Clipboard::SetBackend(std::unique_ptr<ClipboardBackend> backend) {
    State().backend = std::move(backend);
}

} // namespace morvik::engine
