/*
 * Runs tables of typed input through the phone number and text checks. Each case goes to the free
 * function and also to the static methods of the menu classes offering the same check, so these
 * entry points must keep giving equal answers. A rule changed in only one of them fails here.
 */
#include "menu/AccountChecks.h"
#include "menu/CMenuUIHandle.h"
#include "menu/StartMenuHandler.h"

#include <gtest/gtest.h>

#include <string>

using namespace morvik::menu;

namespace {

// An accepted number comes back as eleven Latin digits starting with 09, so ten digits starting
// with 9 gain a leading 0. Refusal is the string "wrong".
TEST(AccountChecksTest, PhoneNumbersAreNormalisedOrWrong) {
    struct Case {
        const char* typed;
        const char* result;
    };
    // Persian and Arabic-Indic digits take two bytes each in UTF-8, so the length has to be
    // counted in digits, not bytes. "0912-123456" and "0912 123 45" are eleven characters starting
    // with 09; only the digit check refuses them.
    const Case cases[] = {
        {"9121234567", "09121234567"},  {"09121234567", "09121234567"},
        {"۹۱۲۱۲۳۴۵۶۷", "09121234567"},  // Persian digits
        {"٠٩١٢١٢٣٤٥٦٧", "09121234567"}, // Arabic-Indic digits
        {"۰9۱21234567", "09121234567"}, // mixed
        {"8121234567", "wrong"},        // ten digits not starting with 9
        {"19121234567", "wrong"},       // eleven not starting with 09
        {"091212345678", "wrong"},      // twelve
        {"912123456", "wrong"},         // nine
        {"912a234567", "wrong"},        {"912A234567", "wrong"},
        {"0912-123456", "wrong"},       {"+9891212345", "wrong"},
        {"0912 123 45", "wrong"},       {"", "wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ValidatePhoneNumber(c.typed), c.result);
        EXPECT_EQ(StartMenuHandler::ValidatePhoneNumber(c.typed), c.result);
    }
}

TEST(AccountChecksTest, TextRulesByMode) {
    struct Case {
        const char* text;
        const char* mode;
        bool valid;
    };
    // Empty text is valid as a user name or password but not as an email, and an unknown mode
    // accepts anything.
    const Case cases[] = {
        {"ali123", "USERNAME", true},
        {"AliReza", "USERNAME", true}, // tested lower-cased
        {"", "USERNAME", true},
        {"ali_1", "USERNAME", false},
        {"ali reza", "USERNAME", false},
        {"علی", "USERNAME", false},
        {"pa$$w0rd!", "PASSWORD", true},
        {"Secret.Pw", "PASSWORD", true},
        {"", "PASSWORD", true},
        {"pass word", "PASSWORD", false},
        {"pass\"word", "PASSWORD", false},
        {"ali@mail.com", "EMAIL", true},
        {"Ali_1@Mail.com", "EMAIL", true},
        {"", "EMAIL", false},
        {"ali@mail", "EMAIL", false},
        {"ali.mail.com", "EMAIL", false},
        {"ali-1@mail.com", "EMAIL", false},
        {"anything at all !", "OTHER", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.text);
        EXPECT_EQ(Validate(c.text, c.mode), c.valid);
        EXPECT_EQ(CMenuUIHandle::Validate(c.text, c.mode), c.valid);
        EXPECT_EQ(StartMenuHandler::Validate(c.text, c.mode), c.valid);
    }
}

} // namespace
