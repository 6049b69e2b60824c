#pragma once
// Json: text to nlohmann::json, and outside objects to our own records.
//
// A record type gets a `from_json(const nlohmann::json&, T&)` written with Required and Optional. Those
// throw JsonFieldError naming the field and what was wrong with it; ReadRecord, ReadRecordList and
// MapRecord catch that (and any library error) and return a Result, so bad outside JSON is an error
// value at the boundary, never a crash. Numbers are accepted only as JSON numbers, texts only as JSON
// strings. Any thread; nothing shared.

#include "platform/JsonFieldError.h"
#include "platform/Result.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace morvik::platform {

// "Json: parse error at line 1, column 7: ..." on text that is not JSON.
Result<nlohmann::json> ParseJson(std::string_view text);

namespace detail {

// Throws when the record is not an object.
const nlohmann::json* FindField(const nlohmann::json& record, const char* name);
// nlohmann's message without its "[json.exception...]" tag.
std::string LibraryErrorText(const nlohmann::json::exception& error);
// "Json: record 3: " + the record's own error without its module name.
Error InListRecord(std::size_t index, std::string_view error);

template <typename T>
inline constexpr bool kIsVector = false;
template <typename T, typename A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;

template <typename T>
T ConvertInteger(const nlohmann::json& value, const std::string& field) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (!std::in_range<T>(number))
            throw JsonFieldError(field, "is out of range");
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (!std::in_range<T>(number))
            throw JsonFieldError(field, "is out of range");
        return static_cast<T>(number);
    }
    if (value.is_number_float()) {
        // JSON has one number type: 12.0 is the number 12, 12.5 is not a count.
        const double number = value.get<double>();
        if (std::trunc(number) != number)
            throw JsonFieldError(field, "must be a whole number");
        if (number < static_cast<double>(std::numeric_limits<T>::min()) ||
            number >= static_cast<double>(std::numeric_limits<T>::max()) + 1.0)
            throw JsonFieldError(field, "is out of range");
        return static_cast<T>(number);
    }
    throw JsonFieldError(field, "must be a number");
}

template <typename T>
T ConvertField(const nlohmann::json& value, const std::string& field) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            throw JsonFieldError(field, "must be true or false");
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        return ConvertInteger<T>(value, field);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            throw JsonFieldError(field, "must be a number");
        return value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            throw JsonFieldError(field, "must be a string");
        return value.get_ref<const std::string&>();
    } else if constexpr (kIsVector<T>) {
        if (!value.is_array())
            throw JsonFieldError(field, "must be a list");
        T items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            items.push_back(
                ConvertField<typename T::value_type>(value[i], field + "[" + std::to_string(i) + "]"));
        return items;
    } else {
        // A nested record with its own from_json: its field errors get this field's path in front.
        try {
            return value.get<T>();
        } catch (const JsonFieldError& error) {
            throw JsonFieldError(error.Field().empty() ? field : field + "." + error.Field(),
                                 error.Problem());
        } catch (const nlohmann::json::exception& error) {
            throw JsonFieldError(field, "is invalid: " + LibraryErrorText(error));
        }
    }
}

} // namespace detail

// The field's value; JsonFieldError if it is missing or of the wrong type (null included).
template <typename T>
T Required(const nlohmann::json& record, const char* name) {
    const nlohmann::json* value = detail::FindField(record, name);
    if (value == nullptr)
        throw JsonFieldError(name, "is missing");
    return detail::ConvertField<T>(*value, name);
}

// The field's value, or the fallback if it is missing or null; JsonFieldError if of the wrong type.
// T is always given (Optional<std::string>(record, "Name", "")): never deduced from the fallback.
template <typename T>
T Optional(const nlohmann::json& record, const char* name, std::type_identity_t<T> fallback) {
    const nlohmann::json* value = detail::FindField(record, name);
    if (value == nullptr || value->is_null())
        return fallback;
    return detail::ConvertField<T>(*value, name);
}

// Runs a reader that may throw (JsonFieldError, nlohmann errors) and returns its record or the error.
template <typename Reader>
auto MapRecord(const nlohmann::json& record, Reader&& read)
    -> Result<std::invoke_result_t<Reader&, const nlohmann::json&>> {
    try {
        return std::invoke(read, record);
    } catch (const JsonFieldError& error) {
        return MakeError(error.what());
    } catch (const nlohmann::json::exception& error) {
        return MakeError("Json: " + detail::LibraryErrorText(error));
    } catch (const std::exception& error) {
        return MakeError(std::string("Json: record is invalid: ") + error.what());
    }
}

// One record through its from_json.
template <typename T>
Result<T> ReadRecord(const nlohmann::json& record) {
    return MapRecord(record, [](const nlohmann::json& value) { return value.get<T>(); });
}

// A list of records; the first bad one fails the whole list, named by its index:
// "Json: record 3: field \"FileSize\" is missing".
template <typename T>
Result<std::vector<T>> ReadRecordList(const nlohmann::json& list) {
    if (!list.is_array())
        return MakeError("Json: expected a list of records");
    std::vector<T> records;
    records.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        Result<T> record = ReadRecord<T>(list[i]);
        if (!record)
            return detail::InListRecord(i, record.error());
        records.push_back(std::move(record).value());
    }
    return records;
}

} // namespace morvik::platform
