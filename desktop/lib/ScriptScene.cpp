/*
 * Looks things up in the loaded scenes for script steps, keeping no state: a call reads the object
 * tree as it stands, so a returned pointer is good only while that object lives. Text and button
 * lookups share one depth-first walk over both scenes, while path lookups go through the engine's
 * global find. The remaining functions build failure messages, and these cap their lists and pass
 * quoted text through one shortening function so that a message stays short.
 */
#include "desktop/lib/ScriptScene.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace morvik::desktop {

using engine::GameObject;
using engine::ui::Text;

namespace {

// Counted in code points, not bytes, so text in any script is cut at the same length.
constexpr size_t kQuotedLength = 60;
constexpr size_t kListedTexts = 12;
constexpr size_t kListedChildren = 12;

// Visits a parent before its children, and the active scene before the surviving one. Inactive
// objects are visited too, so callers filter for themselves. The walk runs over the live child
// lists, so a visitor must not add or remove objects. Without an engine nothing is visited, and
// the callers then see an empty screen.
void ForEachObject(const std::function<void(GameObject&)>& visit) {
    if (!engine::Engine::Exists())
        return;
    // The lambda calls itself through this variable, which is why it is a named std::function
    // captured by reference and not auto.
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        visit(object);
        for (const auto& child : object.children())
            walk(*child);
    };
    engine::Engine& engine = engine::Engine::Current();
    for (engine::Scene* scene : {&engine.activeScene(), &engine.survivingScene()})
        for (const auto& root : scene->roots())
            walk(*root);
}

// The texts a player sees now: on active objects, enabled, not empty.
std::vector<const Text*> ActiveTexts() {
    std::vector<const Text*> texts;
    ForEachObject([&](GameObject& object) {
        if (auto* text = object.GetComponent<Text>();
            text && text->isActiveAndEnabled() && !text->text().empty())
            texts.push_back(text);
    });
    return texts;
}

// Names in list order, cut after kListedChildren: 12 objects are listed in full, while 13 give
// twelve names and then ", ...". An empty list gives an empty string.
std::string NameList(const std::vector<std::unique_ptr<GameObject>>& objects) {
    std::string list;
    for (size_t i = 0; i < objects.size() && i < kListedChildren; ++i)
        list += (i ? ", " : "") + objects[i]->name();
    if (objects.size() > kListedChildren)
        list += ", ...";
    return list;
}

} // namespace

GameObject* ScriptScene::Find(std::string_view path) {
    if (!engine::Engine::Exists() || path.empty())
        return nullptr;
    return GameObject::FindGlobal(path);
}

// The whole text must match, byte for byte: "Play" is not found in a label reading "Play now".
bool ScriptScene::ShowsText(std::string_view wanted) {
    for (const Text* text : ActiveTexts())
        if (text->text() == wanted)
            return true;
    return false;
}

// Collects the draw position of each object first, then walks all objects and keeps the matching
// button with the highest position.
engine::ui::Button* ScriptScene::ButtonLabelled(std::string_view label) {
    // Drawn last is on top; the draw list gives that order across canvases.
    engine::ui::DrawList drawn;
    engine::ui::DrawListBuilder::Build(drawn);
    // Positions start at 1 so that 0 can mean "has no draw command of its own". An object with
    // several commands keeps its last one: commands 0 and 4 leave it at 5.
    std::unordered_map<uint64_t, size_t> order;
    for (size_t i = 0; i < drawn.commands().size(); ++i)
        order[drawn.commands()[i].objectId] = i + 1;
    engine::ui::Button* best = nullptr;
    size_t bestOrder = 0;
    ForEachObject([&](GameObject& object) {
        auto* button = object.GetComponent<engine::ui::Button>();
        if (!button || !button->isActiveAndEnabled())
            return;
        // The label may sit on the button's own object or on any descendant, and it has to be
        // active itself.
        for (const Text* text : object.GetComponentsInChildren<Text>())
            if (text->isActiveAndEnabled() && text->text() == label) {
                // The position is that of the button's object, not of the label that matched.
                size_t at = order.contains(object.id()) ? order[object.id()] : 0;
                // With >=, equal positions go to the button met later in the walk. For buttons at
                // 3, 7 and 5 the second one wins.
                if (!best || at >= bestOrder) {
                    best = button;
                    bestOrder = at;
                }
            }
    });
    return best;
}

// Lays out the root canvas as a side effect. A rect without a root canvas is measured as it
// stands.
std::optional<engine::ui::Vector2> ScriptScene::CentreOf(GameObject& object) {
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (!rect)
        return std::nullopt;
    // What changed since the frame's layout is laid out first: a player sees the laid-out screen.
    if (engine::ui::Canvas* canvas = rect->rootCanvas())
        canvas->UpdateLayout();
    return rect->ScreenRect().center();
}

// Cuts the path one segment at a time from the right until something is found. For "Canvas/a/b" it
// tries "Canvas/a", then "Canvas", then falls back to the scene's roots. The full path itself is
// not tried, as callers come here after it was not found.
std::string ScriptScene::NearestPath(std::string_view path) {
    if (!engine::Engine::Exists())
        return "no scene is loaded";
    std::string_view prefix = path;
    while (!prefix.empty()) {
        size_t slash = prefix.rfind('/');
        // Without a slash left the prefix becomes empty, which ends the loop after this pass.
        prefix = slash == std::string_view::npos ? std::string_view{} : prefix.substr(0, slash);
        if (GameObject* found = prefix.empty() ? nullptr : Find(prefix))
            return "the nearest existing path is " + Quote(found->Path()) +
                   " (children: " + NameList(found->children()) + ")";
    }
    engine::Scene& scene = engine::Engine::Current().activeScene();
    return "scene " + scene.name() + " has the roots " + NameList(scene.roots());
}

// Parents are collected from the object upwards and then read backwards, so an inactive ancestor
// is named before an inactive child. The fallback covers a chain in which every object has its own
// active flag set.
std::string ScriptScene::WhyInactive(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* at = &object; at; at = at->parent())
        chain.push_back(at);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!(*it)->activeSelf())
            return Quote((*it)->Path()) + " is inactive";
    return "it is not active";
}

// Lists texts in walk order, not screen order, and repeats a text that is shown twice.
std::string ScriptScene::ShownTexts() {
    if (!engine::Engine::Exists())
        return "no scene is loaded";
    std::string shown = "scene " + engine::Engine::Current().activeScene().name();
    auto texts = ActiveTexts();
    if (texts.empty())
        return shown + " shows no text";
    shown += " shows ";
    for (size_t i = 0; i < texts.size() && i < kListedTexts; ++i)
        shown += (i ? ", " : "") + Quote(texts[i]->text());
    if (texts.size() > kListedTexts)
        shown += ", ...";
    return shown;
}

// Cuts between code points, so a multi-byte UTF-8 character is never split. A text of exactly 60
// code points stays whole; one of 61 keeps the first 60 and gains "...". An escaped line break
// counts as one.
std::string ScriptScene::Quote(std::string_view text) {
    std::string quoted = "\"";
    size_t points = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a new code point.
        bool startsPoint = (c & 0xC0) != 0x80;
        if (startsPoint && ++points > kQuotedLength) {
            quoted += "...";
            break;
        }
        if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else
            quoted += text[i];
    }
    return quoted + "\"";
}

} // namespace morvik::desktop
