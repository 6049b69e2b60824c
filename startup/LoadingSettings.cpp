#include "startup/LoadingSettings.h"

#include "platform/Json.h"

#include <fstream>
#include <sstream>

namespace morvik::startup {

LoadingSettings& LoadingSettings::Current() {
    static LoadingSettings settings;
    return settings;
}

Result<void> LoadingSettings::ReadConfigFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return MakeError("Config: cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    auto json = platform::ParseJson(text.str());
    if (!json)
        return Error{"Config: " + file.string() + ": " + json.error()};
    LoadingSettings next = *this;
    auto read = platform::MapRecord(*json, [&next](const nlohmann::json& o) {
        next.contentBase = platform::Optional<std::string>(o, "contentBase", next.contentBase);
        next.sponsorBase = platform::Optional<std::string>(o, "sponsorBase", next.sponsorBase);
        next.webPage = platform::Optional<std::string>(o, "webPage", next.webPage);
        next.market = platform::Optional<int>(o, "market", next.market);
        next.debug = platform::Optional<bool>(o, "debug", next.debug);
        next.resetpass = platform::Optional<bool>(o, "resetpass", next.resetpass);
        next.startupPassword = platform::Optional<std::string>(o, "startupPassword", next.startupPassword);
        next.caFile = platform::Optional<std::string>(o, "caFile", next.caFile);
        return true;
    });
    if (!read)
        return Error{"Config: " + file.string() + ": " + read.error()};
    *this = std::move(next);
    return {};
}

} // namespace morvik::startup
