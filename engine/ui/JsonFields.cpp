/*
 * Reads optional fields out of one JSON object and reports a bad one by throwing, with the
 * object's place and the field's name in the message.
 */
#include "engine/ui/JsonFields.h"

#include <algorithm>

namespace morvik::engine::ui {

JsonFields::JsonFields(const nlohmann::json& value, std::string where)
    : m_value(value), m_where(std::move(where)) {
    // The object is held by reference, so the JSON document must outlive this reader and those
    // made by Object.
    if (!m_value.is_object())
        throw FileFormatError(m_where + " must be an object");
}

bool JsonFields::Has(std::string_view key) const {
    auto found = m_value.find(key);
    // A null counts as absent, so Pair gives its fallback and Object gives nullopt for it.
    return found != m_value.end() && !found->is_null();
}

void JsonFields::Allow(std::initializer_list<std::string_view> keys) const {
    for (const auto& item : m_value.items())
        if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
            Fail(item.key(), "is not a known field here");
}

void JsonFields::Fail(std::string_view key, std::string_view problem) const {
    throw FileFormatError(m_where + ": field \"" + std::string(key) + "\" " + std::string(problem));
}

Vector2 JsonFields::Pair(const char* key, Vector2 fallback) const {
    if (!Has(key))
        return fallback;
    const auto& value = m_value.at(key);
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        Fail(key, "must be two numbers");
    return {value[0].get<float>(), value[1].get<float>()};
}

std::optional<JsonFields> JsonFields::Object(const char* key) const {
    if (!Has(key))
        return std::nullopt;
    // The place grows with each level, so an error deep inside names the whole path.
    return JsonFields(m_value.at(key), m_where + ": " + key);
}

} // namespace morvik::engine::ui
