/*
 * Turns the program's arguments into a ProgramOptions value or an error, and builds the help text.
 * Both work from one table, kRows: Parse finds an argument's row by name and calls the row's
 * function, which checks the value and writes it into the options, while Usage prints the names
 * and help texts. Defaults are set first and arguments are applied from left to right, so a
 * repeated option keeps its last value. The first failure ends the parse.
 */
#include "devserver/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace morvik::devserver {

namespace {

// Long enough for the client's search screen, its playground and a chat line before the match is handed out.
constexpr std::chrono::milliseconds kProgramFindDelay{4000};

// The whole text must be digits. "80x" fails because parsing stops before its end, "-1" because an
// unsigned parse takes no sign, and 65536 parses but fails the range check, which also keeps the
// cast below from cutting the value.
Result<uint16_t> ParsePort(std::string_view option, std::string_view text) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value > 65535)
        return MakeError("CommandLine: " + std::string(option) + " needs a port from 0 to 65535, got '" +
                         std::string(text) + "'");
    return static_cast<uint16_t>(value);
}

// Catches the inline form with nothing after the sign, such as "--data=". For --data this matters
// further on, since Parse reads an empty dataDir as no directory given.
Result<void> NonEmpty(std::string_view option, std::string_view text) {
    if (text.empty())
        return MakeError("CommandLine: " + std::string(option) + " needs a value");
    return {};
}

using Apply = Result<void> (*)(std::string_view option, std::string_view value, ProgramOptions& o);

// The name includes its dashes and is compared whole. The help text starts with the value's
// placeholder and its own padding, because Usage puts just one space after the name.
struct OptionRow {
    std::string_view name;
    bool takesValue;
    std::string_view help;
    // A plain function pointer, which the captureless lambdas in kRows convert to. An option
    // without a value gets an empty one here.
    Apply apply;
};

// Whole numbers from min to max.
Result<int64_t> ParseWhole(std::string_view option, std::string_view text, int64_t min, int64_t max) {
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The limits are inclusive, and a number too large for int64_t is refused through ec. With
    // limits 1 and 600, "600" passes while "0" and "601" fail.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return MakeError("CommandLine: " + std::string(option) + " needs a whole number from " +
                         std::to_string(min) + " to " + std::to_string(max) + ", got '" + std::string(text) +
                         "'");
    return value;
}

// Real seconds per announced second: a positive decimal number up to 10, in milliseconds at least 1.
Result<std::chrono::milliseconds> ParseSpeed(std::string_view option, std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as !(value >= 0.001) so that NaN, which from_chars can parse, is refused too. The
    // lower limit keeps the rounding below from giving 0 milliseconds.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !(value >= 0.001) ||
        value > 10.0)
        return MakeError("CommandLine: " + std::string(option) +
                         " needs a number of seconds from 0.001 to 10, got '" + std::string(text) + "'");
    // For example, "0.05" becomes 50 milliseconds.
    return std::chrono::milliseconds(static_cast<int64_t>(std::lround(value * 1000)));
}

Result<void> SetPort(uint16_t& port, std::string_view option, std::string_view value) {
    MORVIK_TRY(parsed, ParsePort(option, value));
    port = parsed;
    return {};
}

// The array size must match the number of rows. A larger size would leave a row with an empty name
// and a null function, which an empty argument would match and call. The rows' order is the order
// in the help text.
constexpr std::array<OptionRow, 14> kRows = {{
    {"--http-port", true, "N     port of the content server (0: a free one, the default)",
     [](std::string_view option, std::string_view v, ProgramOptions& o) {
         return SetPort(o.server.httpPort, option, v);
     }},
    {"--menu-port", true, "N     port of the menu server",
     [](std::string_view option, std::string_view v, ProgramOptions& o) {
         return SetPort(o.server.menuPort, option, v);
     }},
    {"--game-port", true, "N     port of the game server",
     [](std::string_view option, std::string_view v, ProgramOptions& o) {
         return SetPort(o.server.gamePort, option, v);
     }},
    {"--data", true, "DIR        accounts, log and certificates (default: accounts in memory, log to stderr)",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         if (auto checked = NonEmpty(option, v); !checked)
             return checked;
         o.server.dataDir = std::string(v);
         return {};
     }},
    {"--content", true, "DIR     the files served over http (default: devserver/content)",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         if (auto checked = NonEmpty(option, v); !checked)
             return checked;
         o.server.contentDir = std::string(v);
         return {};
     }},
    {"--startup-password", true, "PW  key of the start-up record and the sponsor list",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         if (auto checked = NonEmpty(option, v); !checked)
             return checked;
         o.server.startupPassword = std::string(v);
         return {};
     }},
    {"--socket-password", true, "PW   key of the menu and game sockets, sent in the start-up record",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         if (auto checked = NonEmpty(option, v); !checked)
             return checked;
         o.server.socketPassword = std::string(v);
         return {};
     }},
    {"--tls", false, "              https and wss with a certificate made at start (ca.pem in --data)",
     [](std::string_view, std::string_view, ProgramOptions& o) -> Result<void> {
         o.server.tls = true;
         return {};
     }},
    {"--seats", true, "N         players a match waits for before bots fill the other seats (1 to 12)",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         // The upper limit is the seat count of a match, so the cast to int32_t below loses
         // nothing.
         MORVIK_TRY(seats, ParseWhole(option, v, 1, static_cast<int64_t>(MatchSettings::kSeats)));
         o.server.match.seats = static_cast<int32_t>(seats);
         return {};
     }},
    {"--seed", true, "N          one deal for every match and its bots, to repeat a run (0: random)",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         // UINT32_MAX as the limit makes the cast to uint32_t exact.
         MORVIK_TRY(seed, ParseWhole(option, v, 0, UINT32_MAX));
         o.server.seed = static_cast<uint32_t>(seed);
         return {};
     }},
    {"--speed", true, "X         real seconds each announced second lasts (tests use 0.05)",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         MORVIK_TRY(second, ParseSpeed(option, v));
         o.server.match.secondLength = second;
         return {};
     }},
    {"--help", false, "             this text",
     [](std::string_view, std::string_view, ProgramOptions& o) -> Result<void> {
         // Sets a flag and no more: parsing goes on, so a bad option after --help is still an
         // error.
         o.help = true;
         return {};
     }},
    {"--end-seconds", true, "N   how long the results show before the players leave (1 to 600)",
     [](std::string_view option, std::string_view v, ProgramOptions& o) -> Result<void> {
         MORVIK_TRY(seconds, ParseWhole(option, v, 1, 600));
         o.server.match.SetSeconds(Phase::kEnd, static_cast<int32_t>(seconds));
         return {};
     }},
    {"--bot-voice", false, "        a bot sends a voice message as the match starts (gallery)",
     [](std::string_view, std::string_view, ProgramOptions& o) -> Result<void> {
         o.server.match.botVoiceAtStart = true;
         return {};
     }},
}};

} // namespace

Result<ProgramOptions> CommandLine::Parse(const std::vector<std::string>& args) {
    ProgramOptions options;
    // Set before the loop so that --content can replace it.
    options.server.contentDir = DevServerOptions::DefaultContentDir();
    options.server.artDir = DevServerOptions::DefaultArtDir();
    options.server.findDelay = kProgramFindDelay;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool inlineValue = false;
        // Splits at the first equals sign, so "--data=a=b" gives the option "--data" and the value
        // "a=b". An argument without leading dashes stays whole and then fails the lookup.
        if (const auto eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--")) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            // Kept apart from the value because "--data=" has an inline value that is empty, and
            // must not take the next argument instead.
            inlineValue = true;
        }
        const auto* row =
            std::find_if(kRows.begin(), kRows.end(), [&](const OptionRow& r) { return r.name == arg; });
        if (row == kRows.end())
            return MakeError("CommandLine: unknown option '" + args[i] + "' (see --help)");
        // Refuses forms such as "--tls=1" or "--tls=".
        if (!row->takesValue && inlineValue)
            return MakeError("CommandLine: " + std::string(arg) + " takes no value");
        if (row->takesValue && !inlineValue) {
            if (i + 1 >= args.size())
                return MakeError("CommandLine: " + std::string(arg) + " needs a value");
            // Takes the next argument as it stands, even if it starts with dashes. Advancing i
            // keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (auto applied = row->apply(arg, value, options); !applied)
            return Error{applied.error()};
    }
    // Checked after the loop because --tls and --data may come in either order. With --help the
    // check is skipped, so the help text can be asked for alongside an incomplete set of options.
    if (options.server.tls && options.server.dataDir.empty() && !options.help)
        return MakeError("CommandLine: --tls needs --data DIR to write the certificate's ca.pem into");
    return options;
}

std::string CommandLine::Usage() {
    std::string text = "usage: morvik-devserver [options]\n"
                       "Local content, menu and game servers on 127.0.0.1. Prints {\"http\": N, \"menu\": N, "
                       "\"game\": N} once listening; stops on SIGTERM.\n";
    for (const OptionRow& row : kRows)
        text += "  " + std::string(row.name) + " " + std::string(row.help) + "\n";
    return text;
}

} // namespace morvik::devserver
