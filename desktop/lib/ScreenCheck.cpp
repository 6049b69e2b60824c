/*
 * Builds the draw list and turns what looks wrong in it into findings. Checker goes over the
 * commands twice: the first pass records each object's first command, its visible rect and the
 * last full-screen backdrop, and the second runs the text, sprite, button and cover checks against
 * those records. The cover check also asks the raycaster, so draw list and scenes must describe
 * the same moment. A Checker serves one Run, since that fills its maps and moves its findings out.
 */
#include "desktop/lib/ScreenCheck.h"

#include "desktop/lib/ScriptScene.h"
#include "desktop/lib/TextLayout.h"
#include "desktop/lib/TextScale.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "startup/BuiltInItems.h"

#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace morvik::desktop {

using engine::GameObject;
using engine::ui::DrawCommand;
using engine::ui::DrawKind;
using engine::ui::Rect;

namespace {

// Rounding of layout and font metrics: less than this is not a finding.
constexpr float kTolerance = 0.5f;
// Where a press is tried on a clickable, as fractions of its visible rect.
constexpr std::array<float, 3> kProbe = {0.1f, 0.5f, 0.9f};

constexpr std::array<std::string_view, 4> kErrorSprites = {
    startup::kHouseErrorSprite, startup::kSkinErrorSprite, startup::kTombErrorSprite,
    startup::kLogoErrorSprite};

std::string Size(float width, float height) {
    return std::to_string(static_cast<int>(std::lround(width))) + "x" +
           std::to_string(static_cast<int>(std::lround(height)));
}

std::string Box(const Rect& rect) {
    return Size(rect.width, rect.height) + " at " + std::to_string(static_cast<int>(std::lround(rect.x))) +
           "," + std::to_string(static_cast<int>(std::lround(rect.y)));
}

// Each edge may stick out by the tolerance: against an outer right edge of 100, an inner one at
// 100.4 passes and one at 100.6 does not.
bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.x + inner.width <= outer.x + outer.width + kTolerance &&
           inner.y + inner.height <= outer.y + outer.height + kTolerance;
}

// An object counts as under itself, which CheckCover relies on when the ray hits the widget
// directly.
bool IsUnder(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor)
            return true;
    return false;
}

// The safe area in the draw list's space: y counted from the top, and scaled should the canvas's
// screen size differ from the Screen's (a test may set only one).
Rect SafeAreaOnScreen() {
    engine::Rect safe = engine::Screen::safeArea();
    engine::ui::Vector2 canvas = engine::ui::Canvas::screenSize();
    float sx = engine::Screen::width() > 0 ? canvas.x / static_cast<float>(engine::Screen::width()) : 1;
    float sy = engine::Screen::height() > 0 ? canvas.y / static_cast<float>(engine::Screen::height()) : 1;
    // Screen counts y from the bottom, so the top edge is what remains above the area: height 1000
    // with y 20 and height 900 gives 80. On a canvas 500 high sy is 0.5, and the result has y 40
    // and height 450.
    float top = static_cast<float>(engine::Screen::height()) - safe.y - safe.height;
    return {safe.x * sx, top * sy, safe.width * sx, safe.height * sy};
}

class Checker {
public:
    explicit Checker(TextMetrics* metrics) : m_metrics(metrics) {}

    std::vector<ScreenFinding> Run() {
        engine::ui::DrawListBuilder::Build(m_drawn);
        const auto& commands = m_drawn.commands();
        // Each object's first command stands for the widget, seen within the clip it is drawn in.
        std::vector<Rect> clips;
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& command = commands[i];
            // A PopClip with no clip open matches none of the branches and is ignored, so an
            // unbalanced list cannot pop an empty vector.
            if (command.kind == DrawKind::PushClip)
                clips.push_back(command.rect);
            else if (command.kind == DrawKind::PopClip && !clips.empty())
                clips.pop_back();
            else if (command.kind != DrawKind::PopClip && m_order.try_emplace(command.objectId, i).second) {
                // The rect comes out empty when the clip hides the widget altogether; the button
                // and cover checks skip such widgets.
                const Rect visible = clips.empty() ? command.rect : command.rect.Intersect(clips.back());
                m_visible.emplace(command.objectId, visible);
                // Later backdrops overwrite earlier ones, so after the pass this is the topmost.
                if (IsBackdrop(command.objectId, visible))
                    m_lastBackdrop = i;
            }
        }
        // A second pass is needed because the cover check compares a widget with what is drawn
        // after it, and that is known only once all commands are indexed.
        for (size_t i = 0; i < commands.size(); ++i) {
            const DrawCommand& command = commands[i];
            if (command.kind == DrawKind::PushClip || command.kind == DrawKind::PopClip)
                continue;
            GameObject* object = engine::Engine::Current().ResolveObject(command.objectId);
            if (!object)
                continue;
            if (command.kind == DrawKind::Text)
                CheckText(*object, command);
            // An image without its sprite is drawn as a plain rect.
            if (command.kind == DrawKind::Image || command.kind == DrawKind::Rect)
                CheckSprite(*object, command);
            // Texts and sprites are checked for each command, but these two only at the object's
            // first one, so a widget drawn with several commands is reported once.
            if (m_order.at(command.objectId) == i) {
                const Rect& visible = m_visible.at(command.objectId);
                CheckButton(*object, visible);
                CheckCover(*object, visible, i);
            }
        }
        return std::move(m_findings);
    }

private:
    void Add(const GameObject& object, std::string problem) {
        m_findings.push_back({object.Path(), std::move(problem)});
    }

    void CheckText(const GameObject& object, const DrawCommand& command) {
        if (!m_metrics || command.text.text.empty())
            return;
        if (auto* widget = object.GetComponent<engine::ui::Text>(); widget && widget->allowOverflow())
            return;
        // Laid out at the scaled size, since rounding of fonts and wrapping can make a text fit at
        // one scale and not at another.
        engine::ui::TextDraw draw = TextScale::OnScreen(command.text, TextScale::Of(command));
        TextBlock block = TextLayout::Lay(command.text.text, draw, command.rect.size(), *m_metrics);
        if (block.fits)
            return;
        // The message quotes the component's text; an object drawing text without that component
        // is reported with an empty one.
        std::string text;
        if (auto* widget = object.GetComponent<engine::ui::Text>())
            text = widget->text();
        Add(object, "text " + ScriptScene::Quote(text) + " needs " + Size(block.needed.x, block.needed.y) +
                        " at size " + std::to_string(block.fontSize) + ", its rect is " +
                        Size(command.rect.width, command.rect.height));
    }

    void CheckSprite(const GameObject& object, const DrawCommand& command) {
        const engine::Sprite* sprite = command.image.sprite;
        if (!sprite) {
            // A missing sprite is a finding only if the image names one; an image with no name is
            // a plain coloured rect by choice.
            auto* image = object.GetComponent<engine::ui::Image>();
            if (image && !image->spriteName.empty())
                Add(object, "misses its sprite " + image->spriteName);
            return;
        }
        for (std::string_view error : kErrorSprites)
            if (sprite->name() == error)
                Add(object, "shows the error sprite " + std::string(error) + ": its picture did not load");
    }

    // Judges the part left by the clip, so a button half scrolled out of a list is not blamed for
    // its hidden half.
    void CheckButton(const GameObject& object, const Rect& visible) {
        if (!object.GetComponent<engine::ui::Button>() || visible.width <= 0 || visible.height <= 0)
            return;
        Rect safe = SafeAreaOnScreen();
        if (!IsWithin(visible, safe))
            Add(object, "button " + Box(visible) + " reaches outside the safe area " + Box(safe));
    }

    // Tries nine points, three by three, and reports the widget only if something above takes the
    // press at each of them. For a visible rect at x 100 and 200 wide the columns are at 120, 200
    // and 280. One reachable point is enough to end the check without a finding, so a partly
    // covered widget passes.
    void CheckCover(const GameObject& object, const Rect& visible, size_t order) {
        if (!object.GetComponent<engine::ui::Selectable>() || visible.width <= 0 || visible.height <= 0)
            return;
        // A backdrop drawn above shuts the widget out on purpose, as a modal's does.
        if (m_lastBackdrop && *m_lastBackdrop > order)
            return;
        const GameObject* cover = nullptr;
        for (float fy : kProbe)
            for (float fx : kProbe) {
                engine::ui::Vector2 point{visible.x + visible.width * fx, visible.y + visible.height * fy};
                GameObject* hit = engine::ui::Raycaster::Raycast(point);
                // A hit on the widget or what it holds reaches it; one on what lies beneath is not a cover.
                if (!hit || IsUnder(hit, object) || !IsAbove(*hit, order))
                    return;
                // Names the first cover found until the centre is probed, whose hit then takes its
                // place, as that is where a press would most likely go.
                if (!cover || (fx == 0.5f && fy == 0.5f))
                    cover = hit;
            }
        // The cover is set here: each probe either returned or had a hit, and the first hit is
        // stored.
        Add(object, "clickable but covered by " + ScriptScene::Quote(cover->Path()));
    }

    // Drawn later, or not drawn at all (an invisible raycast target still takes the press).
    bool IsAbove(const GameObject& hit, size_t order) const {
        auto found = m_order.find(hit.id());
        return found == m_order.end() || found->second > order;
    }

    // A raycast target over the whole screen: nothing drawn beneath it can be pressed.
    static bool IsBackdrop(uint64_t objectId, const Rect& visible) {
        // The screen is the inner rect here, so a graphic larger than the screen counts too, while
        // one cut by a clip to less than the screen does not.
        const engine::ui::Vector2 screen = engine::ui::Canvas::screenSize();
        const GameObject* object = engine::Engine::Current().ResolveObject(objectId);
        const auto* graphic = object ? object->GetComponent<engine::ui::Graphic>() : nullptr;
        return graphic && graphic->raycastTarget() && IsWithin({0, 0, screen.x, screen.y}, visible);
    }

    TextMetrics* m_metrics;
    engine::ui::DrawList m_drawn;
    std::unordered_map<uint64_t, size_t> m_order;
    std::unordered_map<uint64_t, Rect> m_visible; // of each drawn object's first command
    std::optional<size_t> m_lastBackdrop;         // its first command
    std::vector<ScreenFinding> m_findings;
};

} // namespace

std::vector<ScreenFinding> ScreenCheck::Run(TextMetrics* metrics) {
    // Checker resolves objects through the current engine, so without one there is nothing to
    // walk.
    if (!engine::Engine::Exists())
        return {};
    return Checker(metrics).Run();
}

std::string ScreenCheck::Describe(const std::vector<ScreenFinding>& findings) {
    std::string line;
    for (const ScreenFinding& finding : findings)
        line += (line.empty() ? "" : "; ") + finding.path + ": " + finding.problem;
    return line;
}

} // namespace morvik::desktop
