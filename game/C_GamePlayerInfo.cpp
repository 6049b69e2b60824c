/*
 * Fills a tag's texts, fades it and keeps it over its world point. Init shows the slot number, and
 * Setup replaces it with a player's data and sets isActive, without which Fade does nothing.
 * LateUpdate places the tag again on each run, independent of the fade, which changes only the
 * alpha of the canvas group.
 */
#include "game/C_GamePlayerInfo.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/WorldCamera.h"
#include "game/Interpolate.h"

namespace morvik::game {

using engine::Vector2;

namespace {

void SetText(const engine::Handle<engine::ui::Text>& label, const std::string& text) {
    if (auto* t = label.Get())
        t->SetText(text);
}

} // namespace

void C_GamePlayerInfo::Init(int slot) {
    slotID = slot;
    SetText(number, std::to_string(slot));
}

void C_GamePlayerInfo::Setup(const std::string& playerName, const std::string& numberText) {
    isActive = true;
    gameID = numberText;
    // A player's name is plain text, never markup.
    if (auto* label = name.Get())
        label->SetRichText(false);
    SetText(name, playerName);
    SetText(number, numberText);
}

void C_GamePlayerInfo::OnDeath(const std::string& reportText, const std::string& roleText) {
    // The shift is relative to the current position, so each call lowers the parent by another
    // kDeathDrop.
    if (auto* parent = paretnTransform.Get())
        parent->SetAnchoredPosition(parent->anchoredPosition() - Vector2{0, kDeathDrop});
    SetText(report, reportText);
    SetText(role, roleText);
    if (auto* r = report.Get())
        r->gameObject().SetActive(true);
    if (auto* r = role.Get())
        r->gameObject().SetActive(true);
}

void C_GamePlayerInfo::Fade(bool in) {
    if (!isActive)
        return;
    // Two running fades would write the same alpha in turn. The new one starts from the alpha
    // reached so far, so a reversal does not jump.
    if (m_fade)
        StopRoutine(m_fade);
    m_fade = StartRoutine(FadeTo(in ? 1.0f : 0.0f));
}

engine::Routine C_GamePlayerInfo::FadeTo(float alpha) {
    auto* group = cg.Get();
    if (!group)
        co_return;
    const float from = group->alpha();
    const std::function<void(float)> step = [this, from, alpha](float t) {
        if (auto* g = cg.Get())
            g->SetAlpha(Between(from, alpha, t));
    };
    co_await Interpolate(duration, step);
    m_fade = {};
}

void C_GamePlayerInfo::LateUpdate() {
    auto* camera = engine::world::WorldCamera::Main();
    auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
    auto* canvas =
        gameObject().parent() ? gameObject().parent()->GetComponent<engine::ui::Canvas>() : nullptr;
    if (!camera || !rect || !canvas)
        return;
    const Vector2 screen = engine::ui::Canvas::screenSize();
    const Vector2 size = canvas->canvasSize();
    if (screen.x <= 0 || screen.y <= 0 || size.x <= 0)
        return;
    const Vector2 at = camera->WorldToScreen(worldAnchor, screen);
    // Converts screen pixels to canvas units and turns y from downward to upward. On a 1920 x 1080
    // screen with a canvas 1280 wide, scale is 1.5, and the pixel (960, 270) lands at (640, 540).
    const float scale = screen.x / size.x;
    // The tag's anchors sit at the canvas's lower-left corner.
    rect->SetAnchoredPosition({at.x / scale, (screen.y - at.y) / scale});
}

} // namespace morvik::game
