/*
 * Loads the shell's layout and connects it to the shell in two steps. Binding collects the widgets
 * by path into a struct of plain pointers; ApplyTo then wraps them in handles on the shell and
 * attaches the button listeners. Loading does not call ApplyTo, so until the caller does, the
 * shell has none of these widgets and the buttons wired there do nothing.
 */
#include "menu/MenuShellWidgets.h"

#include "engine/Handle.h"
#include "engine/ui/LayoutTree.h"
#include "engine/ui/ScreenLoad.h"
#include "menu/CMenuUIHandle.h"
#include "ui/ScreenAnimations.h"

namespace morvik::menu {

using engine::Handle;
using engine::ui::Button;
using engine::ui::LayoutBinder;
using engine::ui::Text;
using morvik::ui::UIAnimationManager;

// The animations are attached first, because the UIAnimationManager bindings below look for the
// managers made by that call. The paths start at the layout's root, so moving or renaming a node
// in the file means changing its path here as well.
MenuShellWidgets BindMenuShell(LayoutBinder& binder) {
    morvik::ui::AttachScreenAnimations(binder);
    MenuShellWidgets w;
    w.Header = binder.Bind<engine::GameObject>("Header");
    w.obj_CTT = binder.Bind<engine::GameObject>("obj_CTT");
    w.an_PleaseWait = binder.Bind<UIAnimationManager>("an_PleaseWait");
    w.anm_board00 = binder.Bind<UIAnimationManager>("anm_board00");
    w.txt_board00 = binder.Bind<Text>("anm_board00/main/bg/txt_board00");
    w.anm_board01 = binder.Bind<UIAnimationManager>("anm_board01");
    w.txt_board01 = binder.Bind<Text>("anm_board01/main/bg/txt_board01");
    w.b_yes = binder.Bind<Button>("anm_board01/main/bg/b_yes");
    w.b_no = binder.Bind<Button>("anm_board01/main/bg/b_no");
    w.anm_YesNo = binder.Bind<UIAnimationManager>("anm_YesNo");
    w.d_text = binder.Bind<Text>("anm_YesNo/main/bg/d_text");
    w.d_yes = binder.Bind<Button>("anm_YesNo/main/bg/d_yes");
    w.d_no = binder.Bind<Button>("anm_YesNo/main/bg/d_no");
    w.txt_coins = binder.Bind<Text>("Header/txt_coins");
    w.txt_gems = binder.Bind<Text>("Header/txt_gems");
    w.txt_trophies = binder.Bind<Text>("Header/txt_trophies");
    w.txt_energy = binder.Bind<Text>("Header/txt_energy");
    return w;
}

// Meant to run once per loaded shell, since each call adds the button listeners again. The
// listeners capture the shell by reference, so it must outlive them.
void MenuShellWidgets::ApplyTo(CMenuUIHandle& shell) const {
    shell.obj_CTT = Handle<engine::GameObject>(obj_CTT);
    shell.an_PleaseWait = Handle<UIAnimationManager>(an_PleaseWait);
    shell.anm_board00 = Handle<UIAnimationManager>(anm_board00);
    shell.txt_board00 = Handle<Text>(txt_board00);
    shell.anm_board01 = Handle<UIAnimationManager>(anm_board01);
    shell.txt_board01 = Handle<Text>(txt_board01);
    shell.anm_YesNo = Handle<UIAnimationManager>(anm_YesNo);
    shell.d_text = Handle<Text>(d_text);
    // The yes button is handed over without a listener, unlike the no button, which is wired below
    // and not handed over.
    shell.d_yes = Handle<Button>(d_yes);
    shell.txt_coins = Handle<Text>(txt_coins);
    shell.txt_gems = Handle<Text>(txt_gems);
    shell.txt_trophies = Handle<Text>(txt_trophies);
    shell.txt_energy = Handle<Text>(txt_energy);
    // The confirm board's answer: 1 yes, 0 no.
    if (b_yes)
        b_yes->onClick.AddListener(shell, [&shell] { shell.Board01Options(1); });
    // Each button is checked on its own, so one missing widget does not stop the others from being
    // wired.
    if (b_no)
        b_no->onClick.AddListener(shell, [&shell] { shell.Board01Options(0); });
    if (d_no)
        d_no->onClick.AddListener(shell, [&shell] { shell.D_OnNo(); });
}

// Only the widgets are kept from the load result. They are plain pointers into the objects under
// the parent and do not keep those alive.
MenuShellWidgets LoadMenuShell(engine::GameObject& parent) {
    return engine::ui::LoadScreen<MenuShellWidgets>(kMenuShellScreen, parent, BindMenuShell).widgets;
}

} // namespace morvik::menu
