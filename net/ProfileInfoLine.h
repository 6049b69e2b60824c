#pragma once
// The profile both servers send as "ProfileInfo", and the avatar-style numbers of it and of other
// lists: a letter followed by the number ("L7", "C3", "H4").

#include <cstdint>
#include <string>
#include <string_view>

namespace morvik::net {

class MessageLine;

struct ProfileInfo {
    int32_t id = 0;
    std::string username;
    int32_t trophy = 0;
    int32_t logo = 0;
    int32_t skin = 0;
    int32_t house = 0;
    int32_t won = 0;
    int32_t lost = 0;
    int32_t drew = 0;
    int32_t isFriend = 0;
    std::string ekip;
    std::string vip;
};

// The options flag of a profile request, fixed by each link: the menu asks without the profile's
// options, the match with them (befriend, report).
inline constexpr std::string_view kMenuProfileOptions = "0";
inline constexpr std::string_view kMatchProfileOptions = "1";

// "L7" -> 7: the number after the first character. An empty text raises LineError.
int32_t NumberAfterFirst(std::string_view text);
// An avatar: "-1" (no avatar) is -1, anything else the number after its letter. Reading "-1" after its
// first character would give avatar 1.
int32_t AvatarNumber(std::string_view text);

// Items 1 to 12 of a "ProfileInfo" line; a missing item or a bad number raises LineError.
ProfileInfo ReadProfileInfo(const MessageLine& line);

} // namespace morvik::net
