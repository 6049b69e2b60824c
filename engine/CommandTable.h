#pragma once
// Helpers of the received-command tables: a command enum whose values index a list of names, and a
// handler table with one row per command, in the enum's order.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace morvik::engine {

template <typename Command, std::size_t N>
constexpr std::optional<Command> FindCommand(const std::array<std::string_view, N>& names,
                                             std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text)
            return static_cast<Command>(i);
    return std::nullopt;
}

// Every row names its own index's command. (Whether a handler is set is not asked: the address of a
// function defined in another file is no constant in every build, sanitized ones among them.)
template <typename Row, std::size_t N>
constexpr bool RowsInOrder(const std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].command) != i)
            return false;
    return true;
}

} // namespace morvik::engine
