#pragma once
// The account forms' checks in their order: the first that fails gives the form's notice. The three
// registration forms share one order and differ only in their notices.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace morvik::menu {

struct FormCheck {
    bool passes;
    std::string_view notice;
};

// The notice of the first check that fails; none when all pass.
std::optional<std::string_view> FirstRefusal(std::initializer_list<FormCheck> checks);

struct RegistrationNotices {
    std::string_view empty = "لطفا بخش های ضروری را پر کنید.";
    std::string_view userChars = "تنها حروف انگلیسی و اعداد مجاز هستند.";
    std::string_view userShort = "نام کابری باید حداقل 4 کاراکتر باشد";
    std::string_view passChars = "تنها حروف انگلیسی و اعداد مجاز هستند.";
    std::string_view repeat = "رمز عبور با تکرارش برابر نیست";
    std::string_view passShort = "رمز عبور باید حداقل 8 حرف باشد.";
    std::string_view email = "ایمیل بصورت صحیح وارد نشده.";
    std::string_view captcha = "کد امنیتی اشتباه است.";
};

// Cleaned and, but for the passwords, lower-cased.
struct RegistrationInput {
    std::string user, pass, repeat, email;
    // Checked like the user name; empty passes.
    std::string inviter;
    bool captchaRight = false;
};

inline constexpr size_t kMinUserName = 4;
inline constexpr size_t kMinPassword = 8;

std::optional<std::string_view> CheckRegistration(const RegistrationInput& in,
                                                  const RegistrationNotices& notices);

} // namespace morvik::menu
