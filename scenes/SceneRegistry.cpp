#include "scenes/SceneRegistry.h"

#include "scenes/LoadingScene.h"
#include "scenes/MatchScene.h"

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

// The menu scene fills in its objects as its builder is written.
void BuildEmpty(engine::Scene&) {}

} // namespace

void RegisterScenes() {
    const std::array<SceneRow, static_cast<size_t>(net::SceneIndex::Count)> rows = {{
        {net::SceneIndex::Loading, "Loading", BuildLoadingScene},
        {net::SceneIndex::Menu, "Menu", BuildEmpty},
        {net::SceneIndex::Match, "Match", BuildMatchScene},
    }};
    for (auto& row : rows)
        engine::SceneManager::Register(static_cast<int>(row.index), std::string(row.name), row.builder);
}

} // namespace morvik::scenes
