#pragma once
// The layout files of the options around other players: the options box with the whisper bar, the
// profile panel, the chat line's report box (bound to CUIHandler) and the report dialog of both scenes
// (bound to a ReportBox). A null target only checks the bindings.

#include "engine/GameObject.h"
#include "engine/ui/LayoutBinder.h"

#include <string_view>

namespace morvik::game {

class CUIHandler;
class CChatManager;
class ReportBox;

inline constexpr std::string_view kMatchOptionsScreen = "match/options";
inline constexpr std::string_view kMatchProfileScreen = "match/profile";
inline constexpr std::string_view kMatchReportMsgScreen = "match/reportmsg";
inline constexpr std::string_view kMatchReportBoxScreen = "match/reportbox";
inline constexpr std::string_view kMenuReportBoxScreen = "menu/reportbox";

void BindPlayerOptions(engine::ui::LayoutBinder& binder, CUIHandler* ui);
void BindProfilePanel(engine::ui::LayoutBinder& binder, CUIHandler* ui);
void BindReportMessage(engine::ui::LayoutBinder& binder, CUIHandler* ui);
void BindReportBox(engine::ui::LayoutBinder& binder, ReportBox* box);

// Loads the match's option panels on the canvas and wires them to the screen and the chat.
void LoadOptionsScreens(engine::GameObject& canvas, CUIHandler& ui, CChatManager& chat);
// Loads a report dialog (the menu's or the match's) and returns its component.
ReportBox* LoadReportBox(engine::GameObject& canvas, bool isMenu);

} // namespace morvik::game
