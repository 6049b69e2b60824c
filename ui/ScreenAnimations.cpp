/*
 * Turns the animator and animation keys of a built layout into components, in two passes over the
 * node tree. The first pass adds an animator to each node that names one and configures it. The
 * second builds the managers, whose lists look animators up by node path and component name, so it
 * needs the results of the first. Both passes share one recursive walk. A name that can't be
 * resolved is recorded through the binder, and the work goes on with the next entry.
 */
#include "ui/ScreenAnimations.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutTree.h"
#include "ui/LTMenu_Buttons.h"
#include "ui/LTMenu_Buttons_OffLoop.h"
#include "ui/LTMenu_HorizontalLoadingLoop.h"
#include "ui/MenuAnimatorKinds.h"
#include "ui/StepAnimator.h"
#include "ui/UIAnimationManager.h"

#include <array>
#include <string>

namespace morvik::ui {

using engine::GameObject;
using engine::ui::AnimationLists;
using engine::ui::LayoutBinder;
using engine::ui::LayoutNode;
using engine::ui::NodeAction;

namespace {

// The animators with code of their own; the rest are rows of MenuAnimatorKinds.
struct AnimatorFactory {
    std::string_view type;
    ScreenAnimator& (*add)(GameObject& object);
};

// Wraps AddComponent in a plain function, so that different animator classes fit one table column
// of function pointers.
template <typename T>
ScreenAnimator& Add(GameObject& object) {
    return object.AddComponent<T>();
}

constexpr std::array<AnimatorFactory, 3> kFactories = {{
    {"LTMenu_Buttons", Add<LTMenu_Buttons>},
    {"LTMenu_Buttons_OffLoop", Add<LTMenu_Buttons_OffLoop>},
    {"LTMenu_HorizontalLoadingLoop", Add<LTMenu_HorizontalLoadingLoop>},
}};

// Tries the classes with their own code first, so a name found in both tables gets its own class.
// A StepAnimator keeps a reference to the row it is given, so the rows must outlive it.
ScreenAnimator* AddAnimator(GameObject& object, std::string_view type) {
    for (const auto& factory : kFactories)
        if (factory.type == type)
            return &factory.add(object);
    if (const auto* kind = FindMenuAnimatorKind(type))
        return &object.AddComponent<StepAnimator>(*kind);
    return nullptr;
}

// The root's path is empty, so its child "Menu" gets "Menu", not "/Menu"; a child "Close" below
// that gets "Menu/Close".
std::string Joined(const std::string& path, const std::string& child) {
    return path.empty() ? child : path + "/" + child;
}

// Calls visit(node, path, object) for every node that was built, parents first.
template <typename Visit>
void Walk(LayoutBinder& binder, const LayoutNode& node, const std::string& path, Visit& visit) {
    GameObject* object = path.empty() ? &binder.root() : binder.root().Find(path);
    // A node without an object ends its branch: its children are not visited either.
    if (!object)
        return;
    visit(node, path, *object);
    for (const auto& child : node.children)
        Walk(binder, child, Joined(path, child.name), visit);
}

UIAnimationManager::ActionList Resolve(LayoutBinder& binder, const std::string& path, GameObject& node,
                                       const std::vector<NodeAction>& actions) {
    UIAnimationManager::ActionList list;
    for (const auto& action : actions) {
        GameObject* target = action.path.empty() ? &node : node.Find(action.path);
        ScreenAnimator* animator = nullptr;
        // The search runs to the end, so if several components match the name, the last one is
        // used.
        if (target)
            for (const auto& component : target->components())
                if (auto* a = dynamic_cast<ScreenAnimator*>(component.get());
                    a && a->Name() == action.component)
                    animator = a;
        if (!animator) {
            binder.Fail(path, "animations: no animator " + action.component + " on " +
                                  (action.path.empty() ? "this node" : "\"" + action.path + "\""));
            continue;
        }
        // The returned function is dropped: this only tests the name, so that a wrong one is
        // reported while the layout is attached. The list keeps the name itself.
        if (!animator->Method(action.method)) {
            binder.Fail(path,
                        "animations: " + action.component + " has no operation \"" + action.method + "\"");
            continue;
        }
        list.push_back({engine::Handle<ScreenAnimator>(animator), action.method});
    }
    return list;
}

void AddManager(LayoutBinder& binder, const std::string& path, GameObject& object,
                const AnimationLists& lists) {
    auto& manager = object.AddComponent<UIAnimationManager>();
    manager.open = Resolve(binder, path, object, lists.open);
    manager.close = Resolve(binder, path, object, lists.close);
    manager.onOpened = Resolve(binder, path, object, lists.onOpened);
    manager.onClosed = Resolve(binder, path, object, lists.onClosed);
    // A page whose entries all fail still adds an empty list, so the pages after it keep their
    // index.
    for (const auto& page : lists.extras)
        manager.extras.push_back(Resolve(binder, path, object, page));
}

} // namespace

void AttachScreenAnimations(LayoutBinder& binder) {
    const LayoutNode& root = binder.tree().file().root();
    auto animators = [&binder](const LayoutNode& node, const std::string& path, GameObject& object) {
        if (!node.animator)
            return;
        const auto type = node.animator->value("type", std::string());
        ScreenAnimator* animator = AddAnimator(object, type);
        if (!animator) {
            binder.Fail(path, "animator: no animator type \"" + type + "\"");
            return;
        }
        AnimatorSetup setup(binder, path, object, *node.animator);
        animator->Configure(setup);
        setup.Finish();
    };
    Walk(binder, root, "", animators);
    // After every animator, since a list may call one below its node.
    auto managers = [&binder](const LayoutNode& node, const std::string& path, GameObject& object) {
        if (node.animations)
            AddManager(binder, path, object, *node.animations);
    };
    Walk(binder, root, "", managers);
}

// Lists the two tables in the order in which AddAnimator searches them.
std::vector<std::string_view> ScreenAnimatorTypes() {
    std::vector<std::string_view> types;
    for (const auto& factory : kFactories)
        types.push_back(factory.type);
    for (const auto& kind : MenuAnimatorKinds())
        types.push_back(kind.name);
    return types;
}

} // namespace morvik::ui
