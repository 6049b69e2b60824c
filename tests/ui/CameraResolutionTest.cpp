/*
 * Runs CameraResolution for one step on a simulated screen and checks the resolution it requests,
 * the screen mode it publishes and the anchors it gives the safe area panel. The inputs are
 * global: screen size and safe area, the stored quality setting and the shared IpPort state, so
 * they are set before the step and cleared around each test. The table also feeds the same inputs
 * to ResolutionPlan and expects the same answers, which keeps the plan and the component in
 * agreement. A separate test covers an aspect and a mode that were already in the shared state.
 */
#include "ui/CameraResolution.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "net/IpPort.h"
#include "tests/support/UiBuild.h"
#include "ui/ResolutionPlan.h"

#include <optional>
#include <string>

using namespace morvik;
using engine::Rect;
using engine::Screen;
using engine::ui::Vector2;
using ui::CameraResolution;
using ui::ResolutionPlan;

namespace {

struct ResolutionCase {
    const char* name;
    int width;
    int height;
    // Absent: the setting has never been written.
    std::optional<std::string> quality;
    Rect safeArea;
    // Absent when no resolution may be requested at all, as opposed to a request for the current
    // size.
    std::optional<Screen::Resolution> want;
    // Empty: the screen mode is left as it was (unset here).
    std::string mode;
    bool fitted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the raw bytes of the struct.
void PrintTo(const ResolutionCase& c, std::ostream* os) {
    *os << c.name;
}

// Differs from the zero size delta of a fitted panel, so an untouched panel can be told from a
// fitted one.
constexpr Vector2 kPanelSize{500, 400};

class CameraResolutionTable : public test::UiTest, public ::testing::WithParamInterface<ResolutionCase> {
protected:
    CameraResolutionTable() {
        net::IpPort::ResetAll();
        engine::Prefs::DeleteAll();
    }
    // Screen, IpPort and Prefs outlive the fixture, so they are put back here too; otherwise the
    // last case would leak into whatever test runs next in the process.
    ~CameraResolutionTable() override {
        Screen::Reset();
        net::IpPort::ResetAll();
        engine::Prefs::DeleteAll();
    }
};

TEST_P(CameraResolutionTable, ChoosesTheResolutionModeAndSafeArea) {
    const ResolutionCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    Screen::SetSafeArea(c.safeArea);
    // An absent quality leaves the key unwritten, which is different from storing an empty string.
    // The component is then expected to store "high" itself.
    if (c.quality)
        engine::Prefs::SetString("ScreenQuality", *c.quality);

    auto& panel = test::AddRect(canvasObject(), "SafeArea", kPanelSize);
    auto& camera = canvasObject().AddComponent<CameraResolution>();
    camera._safeArea = engine::Handle<engine::ui::RectTransform>(panel);
    // The component does its work in this step, so the screen, the setting and the panel handle
    // must all be in place by now.
    h.Step();

    EXPECT_EQ(Screen::requestedResolution(), c.want);
    EXPECT_EQ(net::IpPort::screenMode, c.mode);
    EXPECT_EQ(camera.screenMode, c.mode);
    EXPECT_EQ(engine::Prefs::GetString("ScreenQuality"), c.quality.value_or("high"));
    if (c.fitted) {
        float w = static_cast<float>(c.width);
        float h = static_cast<float>(c.height);
        // Anchors are fractions of the screen. For the notch case the lower edge is 96 / 2340,
        // about 0.041, and the upper edge (96 + 2148) / 2340, about 0.959.
        EXPECT_EQ(panel.anchorMin(), (Vector2{c.safeArea.x / w, c.safeArea.y / h}));
        EXPECT_EQ(panel.anchorMax(),
                  (Vector2{(c.safeArea.x + c.safeArea.width) / w, (c.safeArea.y + c.safeArea.height) / h}));
        // With the anchors on the safe area's corners, any leftover size or offset would push the
        // panel beyond it.
        EXPECT_EQ(panel.sizeDelta(), (Vector2{0, 0}));
        EXPECT_EQ(panel.anchoredPosition(), (Vector2{0, 0}));
    } else {
        EXPECT_EQ(panel.anchorMin(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(panel.anchorMax(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(panel.sizeDelta(), kPanelSize);
    }

    // The pure plan agrees with what the component applied.
    ResolutionPlan::Choice choice =
        ResolutionPlan::Choose({c.width, c.height, c.safeArea, 0, c.quality.value_or("high")});
    EXPECT_EQ(choice.fitSafeArea, c.fitted);
    // Stays empty when the plan chooses no size, to match a case that wants no request.
    std::optional<Screen::Resolution> planned;
    if (choice.size)
        planned = ResolutionPlan::ResetFor(*choice.size, choice.windowaspect).resolution;
    EXPECT_EQ(planned, c.want);
}

const Rect kNotch{0, 96, 1080, 2148};
// Inset on all four sides, so a mix-up of x with y or of width with height shows in the anchors.
const Rect kTabletInset{24, 40, 1488, 1968};
const Rect kFullHd{0, 0, 1080, 1920};
const Rect kSmall{0, 0, 540, 960};

// The requested height is the chosen width divided by the window's aspect, cut to a whole number:
// 1080 x 2340 at "high" gives 720 / 0.4615 = 1560, and 540 x 960 gives 480 / 0.5625 = 853.33, so
// 853. In these cases the setting picks the width on a 1080 screen (720 or 576), while a 540
// screen gets 480 whatever the setting says.
INSTANTIATE_TEST_SUITE_P(
    Screens, CameraResolutionTable,
    ::testing::Values(ResolutionCase{"TallPhoneHigh", 1080, 2340, "high", kNotch,
                                     Screen::Resolution{720, 1560, true}, "DERAZ", true},
                      // Equal aspects count as tall.
                      ResolutionCase{"FullHdHigh", 1080, 1920, "high", kFullHd,
                                     Screen::Resolution{720, 1280, true}, "DERAZ", true},
                      ResolutionCase{"TabletHigh", 1536, 2048, "high", kTabletInset,
                                     Screen::Resolution{720, 960, true}, "PAHN", true},
                      // 480:854 is a hair narrower than 9:16; narrow screens are never fitted.
                      ResolutionCase{"SmallHigh", 540, 960, "high", kSmall,
                                     Screen::Resolution{480, 853, true}, "PAHN", false},
                      ResolutionCase{"SmallMedium", 540, 960, "medium", kSmall,
                                     Screen::Resolution{480, 853, true}, "PAHN", false},
                      ResolutionCase{"SmallOtherValue", 540, 960, "low", kSmall,
                                     Screen::Resolution{480, 853, true}, "PAHN", false},
                      // 576 / 0.6 is 960 exactly; float rounding must not make it 959.
                      ResolutionCase{"MidWidth", 600, 1000, "high", Rect{0, 0, 600, 1000},
                                     Screen::Resolution{576, 960, true}, "PAHN", false},
                      ResolutionCase{"FullHdMedium", 1080, 1920, "medium", kFullHd,
                                     Screen::Resolution{576, 1024, true}, "DERAZ", true},
                      ResolutionCase{"TallPhoneMedium", 1080, 2340, "medium", kNotch,
                                     Screen::Resolution{576, 1248, true}, "DERAZ", true},
                      ResolutionCase{"OtherValue", 1080, 2340, "ultra", kNotch, std::nullopt, "", true},
                      ResolutionCase{"MissingBecomesHigh", 1080, 2340, std::nullopt, kNotch,
                                     Screen::Resolution{720, 1560, true}, "DERAZ", true},
                      ResolutionCase{"MissingOnASmallScreen", 540, 960, std::nullopt, kSmall,
                                     Screen::Resolution{480, 853, true}, "PAHN", false}),
    [](const ::testing::TestParamInfo<ResolutionCase>& info) { return std::string(info.param.name); });

using CameraResolutionSharedState = CameraResolutionTable;

// The alias gives this test a suite name of its own, apart from the parameterized one. It runs
// without a parameter, so GetParam must not be called here.
TEST_F(CameraResolutionSharedState, UsesTheAspectMeasuredAtStartAndKeepsAModeItDoesNotChange) {
    // The window was 1:2 when the shared state started and has been resized since.
    net::IpPort::windowaspect = 0.5f;
    net::IpPort::screenMode = "PAHN";
    Screen::SetSize(1080, 1920);
    engine::Prefs::SetString("ScreenQuality", "high");
    auto& camera = canvasObject().AddComponent<CameraResolution>();
    h.Step();
    // 720 / 0.5 is 1440; measuring the present 1080 x 1920 window again would have given 1280.
    EXPECT_EQ(Screen::requestedResolution(), (Screen::Resolution{720, 1440, true}));
    EXPECT_EQ(net::IpPort::screenMode, "DERAZ");
    EXPECT_FLOAT_EQ(camera.windowaspect, 0.5f);
    EXPECT_FLOAT_EQ(camera.scaleheight, 0.5f / 0.5625f);

    // A value that changes nothing leaves the mode from the shared state in place.
    Screen::Reset();
    net::IpPort::screenMode = "PAHN";
    engine::Prefs::SetString("ScreenQuality", "ultra");
    Screen::SetSize(1080, 1920);
    // The first camera still exists, but its work was done in the earlier step, so the request
    // checked below could come from the second one alone.
    auto& second = canvasObject().AddComponent<CameraResolution>();
    h.Step();
    EXPECT_FALSE(Screen::requestedResolution());
    EXPECT_EQ(second.screenMode, "PAHN");
    EXPECT_EQ(net::IpPort::screenMode, "PAHN");
}

} // namespace
