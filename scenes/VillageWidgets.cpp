/*
 * Connects the village canvas to code in two steps. BindVillageWidgets binds the loaded layout and
 * returns the touch surface, a pool made from the tag template and the curtain. BindNameTag then
 * works on a single tag and fills its info component, with the same paths minus the leading
 * "tag/", so a renamed part must change in both functions.
 */
#include "scenes/VillageWidgets.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/C_GamePlayerInfo.h"

namespace morvik::scenes {

using namespace engine::ui;
using engine::Handle;

VillageWidgets BindVillageWidgets(LayoutBinder& binder) {
    VillageWidgets w;
    w.touchRect = binder.Bind<engine::GameObject>("touchRect");
    binder.Bind<Image>("touchRect");
    binder.Bind<CanvasGroup>("tag");
    binder.Bind<RectTransform>("tag/Body");
    for (const char* label :
         {"tag/Body/txt_number", "tag/Body/txt_name", "tag/Body/txt_report", "tag/Body/txt_role"})
        binder.Bind<Text>(label);
    w.tags = binder.Pool("tag");
    w.img_BlackScreen = binder.Bind<engine::GameObject>("img_BlackScreen");
    binder.Bind<CanvasGroup>("img_BlackScreen");
    return w;
}

void BindNameTag(engine::GameObject& tag) {
    auto& info = tag.AddComponent<game::C_GamePlayerInfo>();
    // A missing object or a missing Text gives a null handle instead of stopping the binding.
    auto text = [&tag](std::string_view path) {
        engine::GameObject* found = tag.Find(path);
        return Handle<Text>(found ? found->GetComponent<Text>() : nullptr);
    };
    info.cg = Handle<CanvasGroup>(tag.GetComponent<CanvasGroup>());
    engine::GameObject* body = tag.Find("Body");
    info.paretnTransform = Handle<RectTransform>(body ? body->GetComponent<RectTransform>() : nullptr);
    info.number = text("Body/txt_number");
    info.name = text("Body/txt_name");
    info.report = text("Body/txt_report");
    info.role = text("Body/txt_role");
}

} // namespace morvik::scenes
