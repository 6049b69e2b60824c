/*
 * Loads the layouts for the options, profile and report panels, stores their widgets as handles in
 * CUIHandler, CChatManager or ReportBox, and routes button clicks to methods of CUIHandler or
 * ReportBox. The Bind functions accept a null target: the paths are still looked up, but no field,
 * animator or listener is set. The two Load functions supply real targets and, once the layouts
 * are bound, deactivate the panels so that they start closed.
 */
#include "game/OptionsScreens.h"

#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScreenLoad.h"
#include "engine/ui/Text.h"
#include "game/CChatManager.h"
#include "game/CUIHandler.h"
#include "game/MatchScreens.h"
#include "game/ReportBox.h"

namespace morvik::game {

using engine::GameObject;
using engine::Handle;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::InputField;
using engine::ui::LayoutBinder;
using engine::ui::Text;

namespace {

// Looks the path up first and stores after, so a null ui still has the path checked. The result is
// returned either way, which lets BindReportMessage go on to set up its text line.
template <typename T>
T* To(LayoutBinder& binder, CUIHandler* ui, Handle<T> CUIHandler::*field, std::string_view path) {
    T* found = binder.Bind<T>(path);
    if (ui)
        ui->*field = Handle<T>(found);
    return found;
}

// Callers pass lambdas that capture the same pointer given here as owner and use it without a
// test. That holds because a null owner registers no listener, so such a lambda is never called.
template <typename Fn>
void OnClick(LayoutBinder& binder, engine::Component* owner, std::string_view path, Fn fn) {
    auto* button = binder.Bind<Button>(path);
    if (button && owner)
        button->onClick.AddListener(*owner, std::move(fn));
}

} // namespace

void BindPlayerOptions(LayoutBinder& binder, CUIHandler* ui) {
    auto* box = To(binder, ui, &CUIHandler::obj_playerOptions, "obj_playerOptions");
    // Guarded by ui so that a run that only checks the bindings adds no animator to the panel.
    if (ui)
        ui->an_playerOptions = H(AddAnimator(box));
    To(binder, ui, &CUIHandler::txt_pO_name, "obj_playerOptions/txt_pO_name");
    To(binder, ui, &CUIHandler::btn_Mute, "obj_playerOptions/btn_Mute");
    To(binder, ui, &CUIHandler::inp_POreason, "obj_playerOptions/inp_POreason");
    To(binder, ui, &CUIHandler::txt_whiperee, "obj_whisper/txt_whiperee");
    // Looked up without being stored: the handle to the whisper bar is kept by the chat, and
    // LoadOptionsScreens binds the same path again to fill it.
    binder.Bind<GameObject>("obj_whisper");
    OnClick(binder, ui, "obj_playerOptions/butt_whisper", [ui] { ui->StartWhisper(); });
    OnClick(binder, ui, "obj_playerOptions/btn_Mute", [ui] { ui->POMute(); });
    OnClick(binder, ui, "obj_playerOptions/butt_poReport", [ui] { ui->StartPOReport(); });
    OnClick(binder, ui, "obj_playerOptions/butt_poSendReport", [ui] { ui->SendPOReport(); });
    OnClick(binder, ui, "obj_playerOptions/butt_poClose", [ui] { ui->ClosePlayerOptions(); });
    OnClick(binder, ui, "obj_whisper/butt_stopWhisper", [ui] { ui->StopWhisper(); });
}

void BindProfilePanel(LayoutBinder& binder, CUIHandler* ui) {
    auto* panel = To(binder, ui, &CUIHandler::obj_Profile, "obj_Profile");
    if (ui)
        ui->anm_Profile = H(AddAnimator(panel));
    To(binder, ui, &CUIHandler::txt_pUserName, "obj_Profile/txt_pUserName");
    To(binder, ui, &CUIHandler::txt_pTrohpies, "obj_Profile/txt_pTrohpies");
    To(binder, ui, &CUIHandler::txt_pEkip, "obj_Profile/txt_pEkip");
    To(binder, ui, &CUIHandler::txt_pFriendButt, "obj_Profile/butt_pAddFriend/txt_pFriendButt");
    To(binder, ui, &CUIHandler::img_pLogo, "obj_Profile/img_pLogo");
    To(binder, ui, &CUIHandler::img_pSkin, "obj_Profile/img_pSkin");
    To(binder, ui, &CUIHandler::img_pHouse, "obj_Profile/img_pHouse");
    To(binder, ui, &CUIHandler::img_pWon, "obj_Profile/Bars/img_pWon");
    To(binder, ui, &CUIHandler::img_pLost, "obj_Profile/Bars/img_pLost");
    To(binder, ui, &CUIHandler::img_pDrew, "obj_Profile/Bars/img_pDrew");
    // These three buttons are only stored; no click listener is attached to them here, unlike the
    // close and back buttons below.
    To(binder, ui, &CUIHandler::butt_pAddFriend, "obj_Profile/butt_pAddFriend");
    To(binder, ui, &CUIHandler::butt_pReport, "obj_Profile/butt_pReport");
    To(binder, ui, &CUIHandler::butt_pRep, "obj_Profile/obj_pReportBox/butt_pRep");
    To(binder, ui, &CUIHandler::obj_pVIP, "obj_Profile/obj_pVIP");
    To(binder, ui, &CUIHandler::inp_pRepReason, "obj_Profile/obj_pReportBox/inp_pRepReason");
    To(binder, ui, &CUIHandler::obj_pReportBox, "obj_Profile/obj_pReportBox");
    OnClick(binder, ui, "obj_Profile/butt_pClose", [ui] { ui->CloseProfile(); });
    OnClick(binder, ui, "obj_Profile/obj_pReportBox/butt_pRepBack", [ui] { ui->ReportBoxBack(); });
}

void BindReportMessage(LayoutBinder& binder, CUIHandler* ui) {
    auto* box = To(binder, ui, &CUIHandler::obj_ReportMSG, "obj_ReportMSG");
    if (ui)
        ui->anm_ReportMSG = H(AddAnimator(box));
    // Another player's words: never read as colour tags.
    if (auto* line = To(binder, ui, &CUIHandler::txt_reportMSG, "obj_ReportMSG/txt_reportMSG"))
        line->SetRichText(false);
    OnClick(binder, ui, "obj_ReportMSG/butt_sendReportMSG", [ui] { ui->SendReportMSG(); });
    OnClick(binder, ui, "obj_ReportMSG/butt_closeReportMSG", [ui] { ui->CloseMessageReport(); });
}

// Both widgets are bound ahead of the null test, so a checking run looks up their paths too.
void BindReportBox(LayoutBinder& binder, ReportBox* box) {
    auto* panel = binder.Bind<GameObject>("box");
    auto* reason = binder.Bind<InputField>("box/reasonField");
    if (box) {
        box->box = Handle<GameObject>(panel);
        box->animator = H(AddAnimator(panel));
        box->reasonField = Handle<InputField>(reason);
    }
    OnClick(binder, box, "box/butt_send", [box] { box->Send(); });
    OnClick(binder, box, "box/butt_close", [box] { box->Close(); });
}

// The three layouts must be bound before the closing loop at the end, since it reads the handles
// they fill. The profile's report box is closed on its own as well: it lies inside the profile
// panel and would otherwise appear as soon as that panel is opened.
void LoadOptionsScreens(GameObject& canvas, CUIHandler& ui, CChatManager& chat) {
    using engine::ui::LoadScreen;
    struct None {};
    auto options = LoadScreen<None>(kMatchOptionsScreen, canvas, [&](LayoutBinder& b) {
        BindPlayerOptions(b, &ui);
        chat.obj_whisper = Handle<GameObject>(b.Bind<GameObject>("obj_whisper"));
        return None{};
    });
    (void)options;
    LoadScreen<None>(kMatchProfileScreen, canvas, [&](LayoutBinder& b) {
        BindProfilePanel(b, &ui);
        return None{};
    });
    LoadScreen<None>(kMatchReportMsgScreen, canvas, [&](LayoutBinder& b) {
        BindReportMessage(b, &ui);
        return None{};
    });
    // The callback keeps a reference to ui, so ui has to outlive each use of chat.sendWhisper.
    chat.sendWhisper = [&ui](const std::string& text, bool isText) { ui.SendWhisper(text, isText); };
    // Every panel starts closed.
    for (auto* panel : {ui.obj_playerOptions.Get(), chat.obj_whisper.Get(), ui.obj_Profile.Get(),
                        ui.obj_pReportBox.Get(), ui.obj_ReportMSG.Get()})
        if (panel)
            panel->SetActive(false);
}

ReportBox* LoadReportBox(GameObject& canvas, bool isMenu) {
    ReportBox* made = nullptr;
    struct None {};
    auto loaded = engine::ui::LoadScreen<None>(isMenu ? kMenuReportBoxScreen : kMatchReportBoxScreen, canvas,
                                               [&](LayoutBinder& b) {
                                                   // The component goes on the layout's root rather
                                                   // than on the "box" panel, so closing the panel
                                                   // leaves the component's own object active.
                                                   made = &b.root().AddComponent<ReportBox>();
                                                   made->isMenu = isMenu;
                                                   BindReportBox(b, made);
                                                   return None{};
                                               });
    (void)loaded;
    if (made)
        if (auto* panel = made->box.Get())
            panel->SetActive(false);
    return made;
}

} // namespace morvik::game
