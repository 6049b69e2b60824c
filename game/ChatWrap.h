#pragma once
// How one chat message becomes the chat's lines: a living player's message is wrapped with blanks at
// the line ends, a dead player's is cut without them. Lengths count UTF-16 units; no cut splits a
// surrogate pair, so a line may come out one unit short.

#include <string>
#include <string_view>
#include <vector>

namespace morvik::game {

struct WrappedLine {
    std::string text; // UTF-8
    std::string mode;
    bool operator==(const WrappedLine&) const = default;
};

// Raises net::LineError on text that is not UTF-8.
std::vector<WrappedLine> WrapChat(std::string_view text);
std::vector<WrappedLine> SplitDeadChat(std::string_view text);

} // namespace morvik::game
