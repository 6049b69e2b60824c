#pragma once
// The test HTTP server's routes are the local server's.

#include "devserver/HttpRoute.h"

namespace morvik::test {

using devserver::HttpRoute;
using devserver::HttpRouteMode;

} // namespace morvik::test
