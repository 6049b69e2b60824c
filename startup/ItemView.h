#pragma once
// The kinds of item sheet and the views cut from them, named after the sprite tables that hold them.

#include <cstddef>

namespace morvik::startup {

enum class ItemSheetKind { House, Skin, Tomb, Logo, Count };

// In sheet order, kind after kind: a house's day front and back, night front and back, and icon; a
// skin's three frames from the front, three from the back, and icon; a tomb as a house; the avatar logo,
// which is the whole picture.
// clang-format off
enum class ItemView {
    HF, HB, nHF, nHB, HLogo,
    CF_0, CF_1, CF_2, CB_0, CB_1, CB_2, SLogo,
    TF, TB, nTF, nTB, TLogo,
    logo,
    Count
};
// clang-format on

inline constexpr size_t kItemSheetKindCount = static_cast<size_t>(ItemSheetKind::Count);
inline constexpr size_t kItemViewCount = static_cast<size_t>(ItemView::Count);

} // namespace morvik::startup
