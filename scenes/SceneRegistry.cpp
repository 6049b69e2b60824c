/*
 * Lists the client's scenes in one table and registers each builder under its number and name.
 */
#include "scenes/SceneRegistry.h"

#include "scenes/LoadingScene.h"
#include "scenes/MatchScene.h"
#include "scenes/MenuScene.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "net/SceneIndex.h"

#include <array>
#include <string_view>

namespace morvik::scenes {

namespace {

struct SceneRow {
    net::SceneIndex index;
    std::string_view name;
    engine::SceneManager::Builder builder;
};

} // namespace

void RegisterScenes() {
    // Sized by SceneIndex::Count: a row too many does not compile, but a new index without a row
    // leaves a blank one, which would be registered as number 0.
    const std::array<SceneRow, static_cast<size_t>(net::SceneIndex::Count)> rows = {{
        {net::SceneIndex::Loading, "Loading", BuildLoadingScene},
        {net::SceneIndex::Menu, "Menu", BuildMenuScene},
        {net::SceneIndex::Match, "Match", BuildMatchScene},
    }};
    for (auto& row : rows)
        engine::SceneManager::Register(static_cast<int>(row.index), std::string(row.name), row.builder);
}

} // namespace morvik::scenes
