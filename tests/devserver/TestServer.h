#pragma once
// Starting a DevServer in a test: quiet, seeded, and failing the test with the reason when it cannot.

#include "devserver/DevServer.h"
#include "net/MessageLine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvik::devserver::test {

inline DevServerOptions QuietOptions() {
    DevServerOptions options;
    options.seed = 7;
    return options;
}

inline std::unique_ptr<DevServer> StartServer(DevServerOptions options = QuietOptions()) {
    auto server = DevServer::Start(std::move(options));
    if (!server) {
        ADD_FAILURE() << server.error();
        return nullptr;
    }
    return std::move(server).value();
}

inline std::vector<std::string> Commands(const std::vector<std::string>& lines) {
    std::vector<std::string> commands;
    for (const auto& line : lines)
        commands.emplace_back(net::CommandOf(line));
    return commands;
}

inline std::vector<std::string> Items(const std::string& line) {
    return net::Split(line, net::SPL);
}

} // namespace morvik::devserver::test
