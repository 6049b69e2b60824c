#pragma once
// A fixture for screen checks on a scene the program builds: the real font measures the texts, the
// shaper shapes them, the canvas has the gallery's window size; all of it undone afterwards. The test is
// skipped when DejaVu Sans is not installed.

#include "desktop/lib/FontLibrary.h"
#include "desktop/lib/TextHooks.h"
#include "engine/ui/Canvas.h"
#include "net/IpPort.h"

#include <gtest/gtest.h>

#include <memory>

namespace morvik::test {

class SceneScreenCheck : public ::testing::Test {
protected:
    void SetUp() override {
        auto file = desktop::FontLibrary::FindDefault();
        if (!file)
            GTEST_SKIP() << "DejaVu Sans is missing: scripts/install-deps installs it";
        auto opened = desktop::FontLibrary::Open(*file, desktop::FontLibrary::FindPersian());
        ASSERT_TRUE(opened) << opened.error();
        fonts = std::move(opened).value();
        net::IpPort::ResetAll();
        engine::ui::Canvas::SetScreenSize({540, 960});
        desktop::TextHooks::InstallShaper();
        desktop::TextHooks::InstallMeasurer(*fonts);
        m_installed = true;
    }
    void TearDown() override {
        if (!m_installed)
            return;
        desktop::TextHooks::Remove();
        engine::ui::Canvas::SetScreenSize({1080, 1920});
        net::IpPort::ResetAll();
    }

    std::unique_ptr<desktop::FontLibrary> fonts;

private:
    bool m_installed = false;
};

} // namespace morvik::test
