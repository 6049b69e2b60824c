#pragma once
// JsonFields: the fields of one object of a layout or theme file, read with the place they come from, so
// every problem is thrown as a FileFormatError saying where (`node "Canvas/obj_Update": field "size" must
// be two numbers`). Unknown keys are refused, so a misspelt field is an error rather than silently
// ignored. Used only while a file is read; the reader turns the exception into a Result at its boundary.

#include "engine/ui/Geometry.h"
#include "engine/ui/LayoutNames.h"
#include "platform/Json.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvik::engine::ui {

class FileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonFields {
public:
    // `where` describes the object in messages; throws when `value` is not an object.
    JsonFields(const nlohmann::json& value, std::string where);

    const std::string& where() const { return m_where; }
    const nlohmann::json& json() const { return m_value; }
    bool Has(std::string_view key) const;
    // Throws on a key outside `keys`.
    void Allow(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;

    template <typename T>
    T Need(const char* key) const {
        return Guard(key, [&] { return platform::Required<T>(m_value, key); });
    }
    template <typename T>
    T Get(const char* key, std::type_identity_t<T> fallback) const {
        return Guard(key, [&] { return platform::Optional<T>(m_value, key, fallback); });
    }
    // [x, y].
    Vector2 Pair(const char* key, Vector2 fallback) const;
    // A field holding one of a table's names.
    template <typename T, size_t N>
    T Named(const char* key, const NameTable<T, N>& table, T fallback) const {
        if (!Has(key))
            return fallback;
        auto value = ValueNamed(table, Need<std::string>(key));
        if (!value)
            Fail(key, "must be " + NamesOf(table));
        return *value;
    }
    // The object under `key`, described as "<where>: <key>"; nullopt when absent.
    std::optional<JsonFields> Object(const char* key) const;

private:
    template <typename Read>
    auto Guard(const char* key, Read&& read) const {
        try {
            return read();
        } catch (const platform::JsonFieldError& error) {
            Fail(key, error.Problem());
        }
    }

    const nlohmann::json& m_value;
    std::string m_where;
};

} // namespace morvik::engine::ui
