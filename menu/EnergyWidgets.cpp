/*
 * Loads the energy screen's three pop-ups and connects them to the menu shell. LoadEnergyWidgets
 * builds the screen and returns the widgets BindEnergyWidgets found by path; ApplyTo must then be
 * called to register the panels, hand the texts to the shell and attach the buttons. Until that
 * call the buttons do nothing here.
 */
#include "menu/EnergyWidgets.h"

#include "engine/Handle.h"
#include "engine/ui/ScreenLoad.h"
#include "menu/CMenuUIHandle.h"
#include "menu/MenuScreens.h"
#include "ui/ScreenAnimations.h"

#include <string>

namespace morvik::menu {

using engine::Handle;
using engine::ui::Button;
using engine::ui::Text;
using morvik::ui::UIAnimationManager;

// Paths start at the screen's root and must match the layout's object names exactly. The results
// are plain pointers, which ApplyTo tests before using them directly.
EnergyWidgets BindEnergyWidgets(engine::ui::LayoutBinder& binder) {
    morvik::ui::AttachScreenAnimations(binder);
    EnergyWidgets w;
    w.anm_NoEnergy = binder.Bind<UIAnimationManager>("anm_NoEnergy");
    w.anm_UBanned = binder.Bind<UIAnimationManager>("anm_UBanned");
    w.anm_TextError = binder.Bind<UIAnimationManager>("anm_TextError");
    w.txt_currentEnergy = binder.Bind<Text>("anm_NoEnergy/main/bg/txt_currentEnergy");
    w.txt_containerCapacity = binder.Bind<Text>("anm_NoEnergy/main/bg/txt_containerCapacity");
    w.txt_noEnCapa = binder.Bind<Text>("anm_NoEnergy/main/bg/butt_gemToPlay/txt_noEnCapa");
    w.txt_gemForEnergy = binder.Bind<Text>("anm_NoEnergy/main/bg/butt_gemToPlay/txt_gemForEnergy");
    w.txt_gemToPlay = binder.Bind<Text>("anm_NoEnergy/main/bg/butt_gemForEnergy/txt_gemToPlay");
    w.txt_BannedTime = binder.Bind<Text>("anm_UBanned/main/bg/txt_BannedTime");
    w.txt_TextError = binder.Bind<Text>("anm_TextError/main/bg/txt_TextError");
    w.butt_gemToPlay = binder.Bind<Button>("anm_NoEnergy/main/bg/butt_gemToPlay");
    w.butt_gemForEnergy = binder.Bind<Button>("anm_NoEnergy/main/bg/butt_gemForEnergy");
    w.butt_vidForEnergy = binder.Bind<Button>("anm_NoEnergy/main/bg/butt_vidForEnergy");
    w.closeNoEnergy = binder.Bind<Button>("anm_NoEnergy/main/bg/butt_close");
    w.closeBanned = binder.Bind<Button>("anm_UBanned/main/bg/butt_close");
    w.closeError = binder.Bind<Button>("anm_TextError/main/bg/butt_close");
    return w;
}

namespace {

// Registers one pop-up under its name and leaves it closed. The click handler keeps a reference to
// screens and the bare name pointer, so screens must outlive the button's listener and name must
// be a string literal, as it is in the calls below.
void AddPanel(MenuScreens& screens, const char* name, UIAnimationManager* manager, Button* close,
              const CMenuUIHandle& shell) {
    // A missing manager still registers the name, with null for both the manager and its "main"
    // child.
    screens.Add(name, manager, manager ? manager->gameObject().Find("main") : nullptr);
    // Follows Add, because Close finds the panel by the name just registered.
    screens.Close(name);
    if (close)
        close->onClick.AddListener(shell, [&screens, name] { screens.Close(name); });
}

} // namespace

// Meant to run once per loaded screen, as each call adds its listeners again. The lambdas hold the
// shell by reference.
void EnergyWidgets::ApplyTo(CMenuUIHandle& shell, MenuScreens& screens) const {
    AddPanel(screens, "anm_NoEnergy", anm_NoEnergy, closeNoEnergy, shell);
    AddPanel(screens, "anm_UBanned", anm_UBanned, closeBanned, shell);
    AddPanel(screens, "anm_TextError", anm_TextError, closeError, shell);
    shell.txt_currentEnergy = Handle<Text>(txt_currentEnergy);
    shell.txt_containerCapacity = Handle<Text>(txt_containerCapacity);
    shell.txt_noEnCapa = Handle<Text>(txt_noEnCapa);
    shell.txt_energyPrice = Handle<Text>(txt_gemForEnergy);
    shell.txt_BannedTime = Handle<Text>(txt_BannedTime);
    shell.txt_TextError = Handle<Text>(txt_TextError);
    // The only button the shell gets a handle to; it starts disabled below, and the handle gives
    // the shell a way to enable it.
    shell.butt_gemToPlay = Handle<Button>(butt_gemToPlay);
    // This price is a constant of the shell, so it is written once here and its text is not handed
    // over.
    if (txt_gemToPlay)
        txt_gemToPlay->SetText(std::to_string(CMenuUIHandle::int_GemToPlay));
    if (butt_gemToPlay) {
        // Until the server has named the price.
        butt_gemToPlay->SetInteractable(false);
        butt_gemToPlay->onClick.AddListener(shell, [&shell] { shell.GemToPlay(); });
    }
    if (butt_gemForEnergy)
        butt_gemForEnergy->onClick.AddListener(shell, [&shell] { shell.OnGemForEnergy(); });
    if (butt_vidForEnergy)
        butt_vidForEnergy->onClick.AddListener(shell, [&shell] { shell.OnVidForEnergy(); });
}

EnergyWidgets LoadEnergyWidgets(engine::GameObject& parent) {
    // Only the widgets are returned; the rest of LoadScreen's result is dropped.
    return engine::ui::LoadScreen<EnergyWidgets>(kEnergyScreen, parent, BindEnergyWidgets).widgets;
}

} // namespace morvik::menu
