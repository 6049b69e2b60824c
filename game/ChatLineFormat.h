#pragma once
// How a chat line is written for the right-to-left shaper: each mode's mirrored colour markup, the
// emoji lines, and the escaping that keeps a player's name or text from carrying markup of its own.
// Pure functions, any thread.

#include <optional>
#include <string>
#include <string_view>

namespace morvik::game {

// The emoji sprites a line may name: ":Emagix" followed by 0 .. kEmojiCount - 1.
inline constexpr int kEmojiCount = 16;

// The text with its markup signs replaced by look-alikes that no tag parser reads.
std::string EscapeMarkup(std::string_view text);

// The line of a mode (text and sender escaped); empty for a mode the chat does not know. A "CUSTOM"
// colour that is not "#RRGGBB" or "#RRGGBBAA" shows the text in the server's colour.
std::string BuildChatLine(std::string_view mode, std::string_view text, std::string_view sender);

// The sprite an emoji message names, for the modes that show emoji ("NORMAL" with a leading blank,
// "WHISPER" and "DEAD" without); none unless the rest is exactly a number of the sprite set.
std::optional<int> EmojiOf(std::string_view mode, std::string_view text);
// The name part shown above an emoji, and the emoji line itself.
std::string EmojiNameLine(std::string_view mode, std::string_view sender);
std::string EmojiLine(int sprite);

} // namespace morvik::game
