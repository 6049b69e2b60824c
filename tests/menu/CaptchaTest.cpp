/*
 * Draws many codes from two captcha components and checks what each shows and which answers it
 * accepts. Captcha2 swaps the halves of a four-digit code and wants exactly the shown text;
 * Captcha shows every other digit of a seven-digit code and accepts any answer that starts with
 * them. Fixed seeds make the draws repeat from run to run.
 */
#include "menu/Captcha.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "menu/Captcha2.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvik;
using menu::Captcha;
using menu::Captcha2;

namespace {

TEST(CaptchaTest, TheSharedCaptchaShowsItsLastTwoDigitsFirstAndTakesOnlyThat) {
    engine::Random::InitState(11);
    Captcha2 captcha;
    for (int draw = 0; draw < 200; ++draw) {
        captcha.New();
        const std::string digits = std::to_string(captcha.code());
        // Codes run from 1000 to 9998, so there are always four digits for the substr calls below.
        ASSERT_GE(captcha.code(), 1000);
        ASSERT_LT(captcha.code(), 9999);
        const std::string shown = captcha.Shown();
        // Code 1234 is shown as 3412.
        ASSERT_EQ(shown, digits.substr(2, 2) + digits.substr(0, 2)) << digits;
        EXPECT_TRUE(captcha.IsRight(shown));
        // A code such as 1212 equals its shown form, so "0000" stands in as the wrong answer; no
        // code from 1000 up can be shown that way.
        EXPECT_FALSE(captcha.IsRight(digits == shown ? "0000" : digits))
            << "the code itself is not the answer";
        EXPECT_FALSE(captcha.IsRight(shown + "1"));
        EXPECT_FALSE(captcha.IsRight(shown.substr(0, 3)));
        EXPECT_FALSE(captcha.IsRight(" " + shown));
    }
}

TEST(CaptchaTest, TheFormCaptchaShowsEveryOtherDigitAndTakesAnAnswerBeginningWithThem) {
    engine::Random::InitState(5);
    test::Harness h;
    auto& captcha = h.scene().CreateObject("captcha").AddComponent<Captcha>();
    for (int draw = 0; draw < 50; ++draw) {
        captcha.NewCaptcha();
        const std::string& code = captcha.code;
        ASSERT_EQ(code.size(), 7u);
        ASSERT_NE(code[0], '0');
        // Code 5820194 is shown as 5214.
        const std::string shown{code[0], code[2], code[4], code[6]};
        ASSERT_EQ(captcha.Shown(), shown);
        struct Case {
            std::string answer;
            bool right;
        };
        // Only the beginning is compared, so 52149 is right for 5214. The last case changes the
        // first digit, using 1 if it was already 9.
        const Case cases[] = {
            {shown, true},
            {shown + "9", true},
            {shown.substr(0, 3), false},
            {"", false},
            {std::string(1, shown[0] == '9' ? '1' : '9') + shown.substr(1), false},
        };
        for (const Case& c : cases)
            EXPECT_EQ(captcha.IsRight(c.answer), c.right) << code << " answered " << c.answer;
    }
    // Without an answer field nothing is right.
    EXPECT_FALSE(captcha.IsRight());
}

} // namespace
