#pragma once
// Reading and clearing the account forms' input fields; a field the scene lacks reads as empty.

#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "net/MessageLine.h"

#include <string>

namespace morvik::menu {

// The field's text as the forms test and send it: the line's separators blanked out, trimmed.
inline std::string Cleaned(const engine::Handle<engine::ui::InputField>& field) {
    const auto* f = field.Get();
    return f ? net::TT(f->text()) : std::string();
}

inline void Clear(const engine::Handle<engine::ui::InputField>& field) {
    if (auto* f = field.Get())
        f->SetText("");
}

} // namespace morvik::menu
