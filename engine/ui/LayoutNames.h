#pragma once
// The names layout and theme files use for the widgets' enumerations, one table each, and the reader
// that turns a name into its value.

#include "engine/ui/Alignment.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace morvik::engine::ui {

template <typename T, size_t N>
using NameTable = std::array<std::pair<std::string_view, T>, N>;

template <typename T, size_t N>
constexpr std::optional<T> ValueNamed(const NameTable<T, N>& table, std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name)
            return value;
    return std::nullopt;
}

// "one of a, b, c", for error messages.
template <typename T, size_t N>
std::string NamesOf(const NameTable<T, N>& table) {
    std::string names = "one of ";
    for (size_t i = 0; i < N; ++i)
        names += (i ? ", " : "") + std::string(table[i].first);
    return names;
}

inline constexpr NameTable<Alignment, 9> kAlignmentNames = {{
    {"UpperLeft", Alignment::UpperLeft},
    {"UpperCenter", Alignment::UpperCenter},
    {"UpperRight", Alignment::UpperRight},
    {"MiddleLeft", Alignment::MiddleLeft},
    {"MiddleCenter", Alignment::MiddleCenter},
    {"MiddleRight", Alignment::MiddleRight},
    {"LowerLeft", Alignment::LowerLeft},
    {"LowerCenter", Alignment::LowerCenter},
    {"LowerRight", Alignment::LowerRight},
}};

} // namespace morvik::engine::ui
