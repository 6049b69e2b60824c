#include "menu/CAddPhoneNumberPanel.h"

#include "menu/AccountChecks.h"
#include "menu/CMenuUIHandle.h"
#include "menu/FormFields.h"
#include "menu/MenuSingleton.h"
#include "net/CMenuSvLink.h"

namespace morvik::menu {

namespace {

void Notice(std::string_view text) {
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        shell->SetBoard00(std::string(text));
}

void Wait() {
    if (auto* shell = CMenuUIHandle::MenuUIHandle)
        shell->Waiting(true);
}

void MainButtons(bool open) {
    auto* shell = CMenuUIHandle::MenuUIHandle;
    auto* buttons = shell ? shell->formsMainButtons.Get() : nullptr;
    if (!buttons)
        return;
    if (open)
        buttons->Open();
    else
        buttons->Close();
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void CAddPhoneNumberPanel::Awake() {
    ClaimSingleton(this, instance, "CAddPhoneNumberPanel");
}

void CAddPhoneNumberPanel::OnDestroy() {
    ReleaseSingleton(this, instance);
}

void CAddPhoneNumberPanel::Open() {
    if (auto* c = captcha.Get())
        c->NewCaptcha();
    MainButtons(false);
    if (auto* a = animator.Get())
        a->Open();
}

void CAddPhoneNumberPanel::Close() {
    if (auto* a = animator.Get())
        a->Close();
    MainButtons(true);
}

void CAddPhoneNumberPanel::SendPhoneNumber() {
    const std::string phone = ValidatePhoneNumber(Cleaned(phoneNumber));
    if (phone == kWrongNumber) {
        Notice("شماره تلفن درست وارد نشده است.");
        return;
    }
    number = phone;
    if (auto* link = net::CMenuSvLink::MenuSvLink)
        link->addPhoneNumber(number);
    Wait();
}

void CAddPhoneNumberPanel::SendToken() {
    const std::string code = Cleaned(token);
    if (code.size() < 4) {
        Notice("لطفا کد ارسالی را وارد کنید.");
        return;
    }
    auto* c = captcha.Get();
    if (c && c->IsRight()) {
        Wait();
        if (auto* link = net::CMenuSvLink::MenuSvLink)
            link->addPhoneNumber2(number, code);
    } else {
        Notice("کد امنیتی اشتباه است.");
    }
    if (c)
        c->NewCaptcha();
}

void CAddPhoneNumberPanel::OnTokenSent() {
    Clear(phoneNumber);
    if (auto* a = animator.Get())
        a->Extra(0);
}

void CAddPhoneNumberPanel::OnPhoneNumberAdded() {
    ShowEntries(false);
    Close();
}

void CAddPhoneNumberPanel::ShowEntries(bool shown) {
    SetShown(settingButton, shown);
    SetShown(rewardButton, shown);
}

} // namespace morvik::menu
