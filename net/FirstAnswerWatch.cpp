/*
 * Sleeps once for the whole timeout, then asks settled a single time before giving up.
 */
#include "net/FirstAnswerWatch.h"

namespace morvik::net {

engine::Routine AwaitFirstAnswer(std::function<bool()> settled, std::function<void()> giveUp) {
    co_await engine::WaitSeconds{kFirstAnswerTimeout};
    if (!settled())
        giveUp();
}

} // namespace morvik::net
