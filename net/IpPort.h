#pragma once
// IpPort: the process-wide shared state read and written by every scene: where the menu server and the
// current game server are, the game id, the player, the link password, the rejoin flag, the scene now
// shown, and a few switches. The fields are static; the component itself sits in the loading scene,
// survives scene changes, and has one start-up step. Main thread only.

#include "engine/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvik::net {

// The game id that means "no game known".
inline constexpr std::string_view NoGameId = "ds";

class IpPort : public engine::Component {
public:
    static inline bool resetpass = false;
    static inline bool debug = false;
    static inline std::string ip;
    static inline std::string port;
    static inline std::string gameID;
    static inline std::string username;
    static inline int32_t id = 0;
    static inline bool isReconnecting = false;
    // Until the start-up record names the menu server: an address that refuses at once.
    static inline std::string MenuIP = "ws://127.0.0.1:1";
    static inline bool isDay = false;
    static inline std::string error;
    static inline std::string screenMode;
    static inline float windowaspect = 0;
    static inline bool isOutDated = false;
    static inline int32_t evntID = 0;
    static inline int32_t adService = 0;
    static inline std::string RoleGuides;
    static inline std::string fsokfgbr;
    static inline bool isOldKey = false;
    static inline int32_t currentScene = 0;
    static inline int32_t market = 0;

    // The game server's address: "ws://" + ip + ":" + port.
    static std::string url();
    // Every field back to its value at process start (for tests).
    static void ResetAll();

protected:
    void Start() override;
};

} // namespace morvik::net
