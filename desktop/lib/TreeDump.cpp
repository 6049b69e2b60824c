/*
 * Takes a JSON snapshot of the active and the surviving scene and writes it to a file. Objects
 * starts at a scene's roots, and Add appends an object's entry and recurses into its children, so
 * the array is flat and nesting shows in the paths alone.
 */
#include "desktop/lib/TreeDump.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <fstream>

namespace morvik::desktop {

using nlohmann::json;

namespace {

void Add(const engine::GameObject& object, json& out) {
    json entry = {{"path", object.Path()},
                  {"active", object.activeSelf()},
                  {"activeInHierarchy", object.activeInHierarchy()}};
    if (auto* text = object.GetComponent<engine::ui::Text>())
        entry["text"] = {{"set", text->text()}, {"shown", text->shownText()}};
    if (auto* image = object.GetComponent<engine::ui::Image>())
        entry["image"] = {{"fillAmount", image->fillAmount()}};
    if (auto* field = object.GetComponent<engine::ui::InputField>())
        entry["inputField"] = {{"text", field->text()}};
    if (auto* source = object.GetComponent<engine::AudioSource>()) {
        const engine::AudioClip* clip = source->clip();
        entry["audio"] = {{"playing", source->isPlaying()},
                          {"clipSeconds", clip ? json(clip->length()) : json(nullptr)}};
    }
    // Pushed before the children are visited, which puts parents first; entry must not be read
    // afterwards.
    out.push_back(std::move(entry));
    for (const auto& child : object.children())
        Add(*child, out);
}

json Objects(const engine::Scene& scene) {
    // Made an array at once, so a scene without roots gives [] and not null.
    json objects = json::array();
    for (const auto& root : scene.roots())
        Add(*root, objects);
    return objects;
}

} // namespace

json TreeDump::Build() {
    // Without an engine the scene and frame keys are left out, so readers cannot count on them.
    if (!engine::Engine::Exists())
        return {{"objects", json::array()}, {"survivingObjects", json::array()}};
    engine::Engine& engine = engine::Engine::Current();
    return {{"scene", {{"index", engine.activeScene().buildIndex()}, {"name", engine.activeScene().name()}}},
            {"frame", engine::Time::frameCount()},
            {"objects", Objects(engine.activeScene())},
            {"survivingObjects", Objects(engine.survivingScene())}};
}

Result<void> TreeDump::Write(const std::filesystem::path& file) {
    // Texts come from outside; a broken byte is written as U+FFFD rather than failing the dump.
    std::string text = Build().dump(2, ' ', false, json::error_handler_t::replace);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes the buffer, so a full disk shows in the state tested next; so does a failed
    // open, since later writes leave the error set.
    out.close();
    if (!out)
        return MakeError("TreeDump: cannot write '" + file.string() + "'");
    return {};
}

} // namespace morvik::desktop
