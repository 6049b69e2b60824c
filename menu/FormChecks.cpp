/*
 * Decides which single notice a refused account form shows, by listing the checks in order and
 * taking the first that fails.
 */
#include "menu/FormChecks.h"

#include "menu/AccountChecks.h"

namespace morvik::menu {

std::optional<std::string_view> FirstRefusal(std::initializer_list<FormCheck> checks) {
    for (const FormCheck& check : checks)
        if (!check.passes)
            return check.notice;
    return std::nullopt;
}

std::optional<std::string_view> CheckRegistration(const RegistrationInput& in,
                                                  const RegistrationNotices& notices) {
    // The whole list is evaluated before the first failure is sought, so the order decides the
    // notice, not which checks run. User "ab" with matching passwords "abc" fails both lengths and
    // gets userShort. The result is a view into the notices' text, which must outlive it.
    return FirstRefusal({
        {!in.user.empty() && !in.pass.empty(), notices.empty},
        {Validate(in.user, "USERNAME") && Validate(in.inviter, "USERNAME"), notices.userChars},
        {in.user.size() >= kMinUserName, notices.userShort},
        {Validate(in.pass, "PASSWORD"), notices.passChars},
        {in.pass == in.repeat, notices.repeat},
        {in.pass.size() >= kMinPassword, notices.passShort},
        {in.email.empty() || Validate(in.email, "EMAIL"), notices.email},
        {in.captchaRight, notices.captcha},
    });
}

} // namespace morvik::menu
