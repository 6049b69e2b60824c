/*
 * Builds the two death layouts, hands their widgets to the match screen and wires the buttons. The
 * Bind functions look widgets up by path and return plain pointers, which LoadDeathScreens turns
 * into handles on CUIHandler. The copy and close buttons are not stored there, as they are needed
 * just for the wiring at the end. Panels go by number in that wiring: 1 is the own death note, 2
 * the own will, 7 a dead player's will.
 */
#include "game/DeathScreens.h"

#include "engine/Handle.h"
#include "engine/ui/ScreenLoad.h"
#include "game/CUIHandler.h"
#include "game/MatchScreens.h"

#include <utility>

namespace morvik::game {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::InputField;
using engine::ui::LayoutBinder;
using engine::ui::Text;

// The paths must match the object names in the layout, with children written as parent/main/name.
// A panel's animator is added to its root object here rather than bound from the layout.
DeathPanels BindDeathPanels(LayoutBinder& binder) {
    DeathPanels w;
    w.butt_myWill = binder.Bind<Button>("butt_myWill");
    w.an_MyWill = AddAnimator(binder.Bind<GameObject>("MyWill"));
    w.theWill = binder.Bind<InputField>("MyWill/main/theWill");
    w.butt_copyWill = binder.Bind<Button>("MyWill/main/butt_copyWill");
    w.butt_closeWill = binder.Bind<Button>("MyWill/main/butt_closeWill");
    w.an_MyDeathNote = AddAnimator(binder.Bind<GameObject>("MyDeathNote"));
    w.theDeathNote = binder.Bind<InputField>("MyDeathNote/main/theDeathNote");
    w.butt_closeNote = binder.Bind<Button>("MyDeathNote/main/butt_closeNote");
    w.an_DeadWill = AddAnimator(binder.Bind<GameObject>("DeadWill"));
    w.deadName = binder.Bind<Text>("DeadWill/main/deadName");
    w.deadRole = binder.Bind<Text>("DeadWill/main/deadRole");
    w.deadReason = binder.Bind<Text>("DeadWill/main/deadReason");
    w.deadWill = binder.Bind<Text>("DeadWill/main/deadWill");
    w.butt_closeDeadWill = binder.Bind<Button>("DeadWill/main/butt_closeDeadWill");
    w.an_dr_DeadWill = AddAnimator(binder.Bind<GameObject>("drWill"));
    w.dr_name = binder.Bind<Text>("drWill/main/dr_name");
    w.dr_role = binder.Bind<Text>("drWill/main/dr_role");
    w.dr_will = binder.Bind<Text>("drWill/main/dr_will");
    w.an_dr_DeadDeathNote = AddAnimator(binder.Bind<GameObject>("drDeathNote"));
    w.deadDeathNote = binder.Bind<Text>("drDeathNote/main/deadDeathNote");
    w.obj_DIED = binder.Bind<GameObject>("obj_DIED");
    return w;
}

DeathReportBoard BindDeathReport(LayoutBinder& binder) {
    DeathReportBoard w;
    w.stp_dr = binder.Bind<GameObject>("stp_dr");
    w.an_spotfade = AddAnimator(binder.Bind<GameObject>("spot"));
    w.an_board2 = AddAnimator(binder.Bind<GameObject>("board2"));
    w.txt_dr_death = binder.Bind<Text>("board2/txt_dr_death");
    w.txt_dr_deathnote = binder.Bind<Text>("board2/txt_dr_deathnote");
    w.txt_dr_will = binder.Bind<Text>("board2/txt_dr_will");
    w.txt_dr_role = binder.Bind<Text>("board2/txt_dr_role");
    // These animators go on the four text widgets themselves, so the texts have to be bound first.
    w.an_dr_death = AddAnimator(w.txt_dr_death);
    w.an_dr_deathnote = AddAnimator(w.txt_dr_deathnote);
    w.an_dr_will = AddAnimator(w.txt_dr_will);
    w.an_dr_role = AddAnimator(w.txt_dr_role);
    return w;
}

void LoadDeathScreens(GameObject& canvas, CUIHandler& ui) {
    using engine::ui::LoadScreen;
    // The report is loaded first so that the panels, built after it, lie above it.
    const auto report = LoadScreen<DeathReportBoard>(kDeathReportScreen, canvas, BindDeathReport).widgets;
    const auto panels = LoadScreen<DeathPanels>(kDeathPanelsScreen, canvas, BindDeathPanels).widgets;

    ui.stp_dr = H(report.stp_dr);
    ui.an_spotfade = H(report.an_spotfade);
    ui.an_board2 = H(report.an_board2);
    ui.an_dr_death = H(report.an_dr_death);
    ui.an_dr_deathnote = H(report.an_dr_deathnote);
    ui.an_dr_will = H(report.an_dr_will);
    ui.an_dr_role = H(report.an_dr_role);
    ui.txt_dr_death = H(report.txt_dr_death);
    ui.txt_dr_deathnote = H(report.txt_dr_deathnote);
    ui.txt_dr_will = H(report.txt_dr_will);
    ui.txt_dr_role = H(report.txt_dr_role);

    // The screen keeps the button's object, not the button. The check avoids reaching through a
    // null pointer when the layout gave no button.
    ui.obj_willButton = H(panels.butt_myWill ? &panels.butt_myWill->gameObject() : nullptr);
    ui.an_MyWill = H(panels.an_MyWill);
    ui.an_MyDeathNote = H(panels.an_MyDeathNote);
    ui.an_DeadWill = H(panels.an_DeadWill);
    ui.an_dr_DeadWill = H(panels.an_dr_DeadWill);
    ui.an_dr_DeadDeathNote = H(panels.an_dr_DeadDeathNote);
    ui.theWill = H(panels.theWill);
    ui.theDeathNote = H(panels.theDeathNote);
    ui.deadName = H(panels.deadName);
    ui.deadRole = H(panels.deadRole);
    ui.deadReason = H(panels.deadReason);
    ui.deadWill = H(panels.deadWill);
    ui.dr_name = H(panels.dr_name);
    ui.dr_role = H(panels.dr_role);
    ui.dr_will = H(panels.dr_will);
    ui.deadDeathNote = H(panels.deadDeathNote);
    ui.obj_DIED = H(panels.obj_DIED);

    if (panels.butt_myWill)
        panels.butt_myWill->onClick.AddListener(ui, [&ui] {
            // CloseEm has to come first: after OpenEm it would act on the panel just opened.
            ui.CloseEm();
            ui.OpenEm(2);
        });
    // This button belongs to neither layout. It is looked up on an object the screen already
    // holds, so obj_deathnoteView must be set before this function runs, or the button stays
    // unwired.
    if (auto* view = ui.obj_deathnoteView.Get())
        if (auto* button = view->GetComponent<Button>())
            button->onClick.AddListener(ui, [&ui] {
                ui.CloseEm();
                ui.OpenEm(1);
            });
    if (panels.butt_copyWill)
        panels.butt_copyWill->onClick.AddListener(ui, [&ui] { ui.CopyWill(); });
    // Close buttons name their panel.
    const std::pair<Button*, int32_t> closers[] = {
        {panels.butt_closeWill, 2}, {panels.butt_closeNote, 1}, {panels.butt_closeDeadWill, 7}};
    // The lambda copies code, because the array and the loop variable are gone by the time of a
    // click.
    for (const auto& [button, code] : closers)
        if (button)
            button->onClick.AddListener(ui, [&ui, code = code] {
                ui.CloseeEm(code);
                // Clears the number just when this panel is the one recorded: closing 7 while
                // isShowing is 2 leaves the 2 in place.
                if (ui.isShowing == code)
                    ui.isShowing = 0;
            });
}

} // namespace morvik::game
