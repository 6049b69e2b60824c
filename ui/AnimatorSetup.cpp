/*
 * Gives an animator its settings and scene nodes from a layout's JSON, reporting problems through
 * the binder instead of throwing. The typed getters go through Read, which remembers each key
 * asked for, and Finish then reports the keys nobody asked for. Field finds a node either by an
 * explicit path in "fields" or by searching the descendants for its name. A bad value is reported
 * and replaced by a fallback, an empty list or null, so one pass can collect several errors.
 */
#include "ui/AnimatorSetup.h"

#include <deque>
#include <type_traits>

namespace morvik::ui {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The size is checked along with the types, so callers can index up to count without further
// checks.
bool AllNumbers(const nlohmann::json& value, size_t count) {
    if (!value.is_array() || value.size() != count)
        return false;
    for (const auto& item : value)
        if (!item.is_number())
            return false;
    return true;
}

// The descendants named `name`, nearest first (inactive ones included).
std::vector<GameObject*> Named(GameObject& root, std::string_view name) {
    std::vector<GameObject*> found;
    // The root only seeds the queue and is never matched itself. Taking from the front and adding
    // at the back visits the tree level by level.
    std::deque<GameObject*> queue{&root};
    while (!queue.empty()) {
        GameObject* object = queue.front();
        queue.pop_front();
        for (const auto& child : object->children()) {
            if (child->name() == name)
                found.push_back(child.get());
            queue.push_back(child.get());
        }
    }
    return found;
}

} // namespace

AnimatorSetup::AnimatorSetup(engine::ui::LayoutBinder& binder, std::string nodePath, GameObject& node,
                             const nlohmann::json& settings)
    : m_binder(binder), m_path(std::move(nodePath)), m_node(node), m_settings(settings) {}

const nlohmann::json* AnimatorSetup::Read(const char* key) {
    // The key is recorded even when the setting is absent or has the wrong type, so Finish will
    // not also call it unknown.
    m_read.insert(key);
    auto found = m_settings.find(key);
    return found == m_settings.end() ? nullptr : &*found;
}

void AnimatorSetup::Fail(std::string_view problem) {
    m_binder.Fail(m_path, "animator: " + std::string(problem));
}

// An absent key quietly yields the fallback; a value of the wrong type yields it too, but with an
// error.
template <typename T>
T AnimatorSetup::Scalar(const char* key, T fallback, const char* problem) {
    const auto* value = Read(key);
    if (!value)
        return fallback;
    // is_number also accepts integers, so a duration written as 1 is valid for a float. The check
    // comes before get, which throws on a mismatch.
    const bool fits = std::is_same_v<T, bool> ? value->is_boolean() : value->is_number();
    if (!fits) {
        Fail(std::string("\"") + key + "\" must be " + problem);
        return fallback;
    }
    return value->get<T>();
}

float AnimatorSetup::Number(const char* key, float fallback) {
    return Scalar(key, fallback, "a number");
}

bool AnimatorSetup::Flag(const char* key, bool fallback) {
    return Scalar(key, fallback, "true or false");
}

Vector3 AnimatorSetup::Vector(const char* key, Vector3 fallback) {
    const auto* value = Read(key);
    if (!value)
        return fallback;
    if (!AllNumbers(*value, 3)) {
        Fail(std::string("\"") + key + "\" must be three numbers");
        return fallback;
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

std::vector<Vector2> AnimatorSetup::Pairs(const char* key) {
    const auto* value = Read(key);
    std::vector<Vector2> pairs;
    if (!value)
        return pairs;
    if (!value->is_array()) {
        Fail(std::string("\"") + key + "\" must be a list of [x, y]");
        return pairs;
    }
    for (const auto& item : *value) {
        if (!AllNumbers(item, 2)) {
            Fail(std::string("\"") + key + "\" must be a list of [x, y]");
            // One malformed pair drops the whole list, so callers never receive a partial one
            // whose indexes have shifted.
            return {};
        }
        pairs.push_back({item[0].get<float>(), item[1].get<float>()});
    }
    return pairs;
}

// An explicit mapping wins and is final: if its path leads nowhere the result is null, with no
// search by name. Otherwise exactly one descendant must bear the name.
GameObject* AnimatorSetup::Field(std::string_view name, bool optional) {
    auto fields = m_settings.find("fields");
    if (fields != m_settings.end() && fields->is_object()) {
        auto mapped = fields->find(std::string(name));
        if (mapped != fields->end()) {
            if (!mapped->is_string()) {
                Fail("field \"" + std::string(name) + "\" must map to a path");
                return nullptr;
            }
            GameObject* object = m_node.Find(mapped->get<std::string>());
            if (!object)
                Fail("field \"" + std::string(name) + "\" names \"" + mapped->get<std::string>() +
                     "\", which is not below this node");
            return object;
        }
    } else if (fields != m_settings.end()) {
        Fail("\"fields\" must map field names to paths");
    }
    auto found = Named(m_node, name);
    if (found.size() == 1)
        return found.front();
    if (found.empty() && !optional)
        Fail("no node \"" + std::string(name) + "\" below this node for its field of that name");
    // Being optional excuses only a missing node. Two nodes of the same name are still an error,
    // since picking one would be a guess.
    if (found.size() > 1)
        Fail("field \"" + std::string(name) + "\" matches " + std::to_string(found.size()) +
             " nodes; map it in \"fields\"");
    return nullptr;
}

// Must run after the last getter, because a key not yet read at this point is reported as unknown.
void AnimatorSetup::Finish() {
    for (const auto& item : m_settings.items())
        if (!m_read.contains(item.key()))
            Fail("\"" + item.key() + "\" is not a setting of " + m_settings.value("type", std::string()));
}

} // namespace morvik::ui
