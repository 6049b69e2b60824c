/*
 * Parses a received profile line into a ProfileInfo, item by item; the first item that fails
 * throws, so no half-filled profile is returned.
 */
#include "net/ProfileInfoLine.h"

#include "net/MessageLine.h"

namespace morvik::net {

namespace {
constexpr std::string_view kNoAvatar = "-1";
}

int32_t NumberAfterFirst(std::string_view text) {
    // substr(1) on an empty text would throw std::out_of_range instead of the LineError callers
    // are told to expect.
    if (text.empty())
        throw LineError("Line: empty letter-and-number value");
    return ParseInt(text.substr(1));
}

int32_t AvatarNumber(std::string_view text) {
    return text == kNoAvatar ? -1 : NumberAfterFirst(text);
}

ProfileInfo ReadProfileInfo(const MessageLine& line) {
    ProfileInfo p;
    p.id = line.Int(1);
    p.username = line.Item(2);
    p.trophy = line.Int(3);
    p.logo = AvatarNumber(line.Item(4));
    p.skin = NumberAfterFirst(line.Item(5));
    p.house = NumberAfterFirst(line.Item(6));
    p.won = line.Int(7);
    p.lost = line.Int(8);
    p.drew = line.Int(9);
    p.isFriend = line.Int(10);
    p.ekip = line.Item(11);
    p.vip = line.Item(12);
    return p;
}

} // namespace morvik::net
