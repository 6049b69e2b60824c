#pragma once
// The first-answer watchdog of a link: a connection that has had no decodable line within
// kFirstAnswerTimeout is given up. Nothing else would notice a peer that accepts and stays silent, or
// speaks with another password: the keep-alive only starts with an answer.

#include "engine/Routine.h"

#include <functional>

namespace morvik::net {

inline constexpr double kFirstAnswerTimeout = 20; // seconds of game time

// Waits kFirstAnswerTimeout, then calls giveUp unless `settled` says the link has had its answer or
// is over by other means.
engine::Routine AwaitFirstAnswer(std::function<bool()> settled, std::function<void()> giveUp);

} // namespace morvik::net
