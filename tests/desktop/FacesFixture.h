#pragma once
// A fixture holding the client's two faces, DejaVu Sans and Noto Sans Arabic; the test is skipped when
// either is not installed.

#include "desktop/lib/FontLibrary.h"

#include <gtest/gtest.h>

#include <memory>

namespace morvik::test {

class FacesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto main = desktop::FontLibrary::FindDefault();
        auto persian = desktop::FontLibrary::FindPersian();
        if (!main || !persian)
            GTEST_SKIP() << "DejaVu Sans or Noto Sans Arabic is missing: scripts/install-deps installs them";
        auto opened = desktop::FontLibrary::Open(*main, *persian);
        ASSERT_TRUE(opened) << opened.error();
        fonts = std::move(opened).value();
        ASSERT_TRUE(fonts->hasPersianFace());
    }

    std::unique_ptr<desktop::FontLibrary> fonts;
};

} // namespace morvik::test
