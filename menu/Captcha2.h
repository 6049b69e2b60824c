#pragma once
// Captcha2: the classic forms' captcha, one shared by all of them. Its code is a random four-digit
// number; the form shows its digits 3 and 4 followed by 1 and 2 (1234 shows "3412"), and only exactly
// the shown text is accepted.

#include <string>
#include <string_view>

namespace morvik::menu {

class Captcha2 {
public:
    static constexpr int kFirst = 1000;
    static constexpr int kEnd = 9999;

    Captcha2() { New(); }

    void New();
    int code() const { return m_code; }
    std::string Shown() const;
    bool IsRight(std::string_view answer) const { return answer == Shown(); }

private:
    int m_code = 0;
};

} // namespace morvik::menu
