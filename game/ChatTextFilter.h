#pragma once
// What of a typed chat text may be sent: the characters outside the chat's set become blanks, and the
// result is trimmed. Pure functions, any thread.

#include <string>
#include <string_view>

namespace morvik::game {

// The characters a sent chat text may hold (UTF-8); the blank is not one of them, so it stays a blank.
std::string_view ChatValidCharacters();

// Every code point not in the set becomes a blank; the result is trimmed of blanks. Text that is not
// UTF-8 comes back empty.
std::string FilterChatText(std::string_view text);

} // namespace morvik::game
