// The desktop renderer draws the shaper's output with DejaVu Sans and no shaping of its own, so every
// presentation form the shaper produces for Persian text must have a glyph in that font.

#include "platform/RtlShaper.h"

#include "platform/Utf.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <type_traits>

namespace morvik::platform {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using LibraryPtr = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter>;
using FacePtr = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter>;

// Words covering every Persian letter in each position, hamza forms, lam-alef and digits.
const char* const kSampleWords[] = {
    "سلام", "نوچه مافیا", "پاک شده", "شهروند", "کارآگاه", "پزشک", "گرگینه", "ژاله", "چشم",  "تفنگدار",
    "رأی",  "مؤمن",       "سئوال",   "بازیکن", "لا",      "لطفا", "ظرف",    "ضعیف", "غذا",  "ثبت‌نام",
    "حذف",  "خروج",       "قاضی",    "عضو",    "ذخیره",   "طلا",  "یییی",   "کککک", "گگگگ", "پپپپ",
    "چچچچ", "۱۲۳ رای",
};

TEST(RtlShaperFontTest, DejaVuSansHasEveryShapedForm) {
    if (!std::filesystem::exists(kFontPath))
        GTEST_SKIP() << kFontPath << " is not installed (Debian fonts-dejavu-core)";

    FT_Library rawLibrary = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&rawLibrary), 0);
    LibraryPtr library(rawLibrary);
    FT_Face rawFace = nullptr;
    ASSERT_EQ(FT_New_Face(library.get(), kFontPath, 0, &rawFace), 0);
    FacePtr face(rawFace);

    std::set<char32_t> produced;
    for (const char* word : kSampleWords) {
        for (char32_t c : DecodeUtf8Lossy(RtlShaper::Shape(word)))
            produced.insert(c);
    }
    ASSERT_GT(produced.size(), 60u);
    for (char32_t c : produced) {
        EXPECT_NE(FT_Get_Char_Index(face.get(), c), 0u)
            << "no glyph for U+" << std::hex << std::uppercase << static_cast<uint32_t>(c);
    }
}

} // namespace
} // namespace morvik::platform
