/*
 * Looks for the area that holds the camera's centre and compares its index with the one kept from
 * the last check. Only a change is reported: the old area as left, then the new one as entered,
 * each with its name turned into a slot number.
 */
#include "game/CameraTriggerHandler.h"

#include "engine/Log.h"
#include "game/GameCameraDragger.h"

#include <charconv>
#include <cmath>

namespace morvik::game {

namespace {

// The whole name has to be a decimal number: "3" gives slot 2, while "3a" or an empty name gives
// none.
std::optional<int> SlotOf(const std::string& name) {
    int number = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size())
        return std::nullopt;
    return number - 1;
}

} // namespace

void CameraTriggerHandler::Check() {
    auto* camera = cam.Get();
    if (!camera)
        return;
    // Edges count as inside, and where areas overlap the lowest index wins.
    std::optional<size_t> inside;
    for (size_t i = 0; i < areas.size() && !inside; ++i) {
        const Area& area = areas[i];
        if (std::abs(camera->position.x - area.centre.x) <= area.halfSize.x &&
            std::abs(camera->position.y - area.centre.y) <= area.halfSize.y)
            inside = i;
    }
    if (inside == m_inside)
        return;
    auto* d = dragger.Get();
    auto tell = [&](size_t index, bool entered) {
        auto slot = SlotOf(areas[index].name);
        if (!slot) {
            engine::Log::Warning("CameraTriggerHandler: the area " + areas[index].name + " names no slot");
            return;
        }
        if (d)
            d->Triggered(entered, *slot);
    };
    if (m_inside)
        tell(*m_inside, false);
    m_inside = inside;
    if (inside)
        tell(*inside, true);
}

} // namespace morvik::game
