/*
 * Turns the argument strings into an Options value by way of one table. ParseCommandLine splits
 * off the value, looks the name up in Rows and calls the row's apply, which checks the text and
 * stores it; the first failure ends the parse and its message is returned. UsageText prints the
 * same table, so an option added there is parsed and listed in the help together. Options not
 * given keep the defaults from the struct.
 */
#include "desktop/lib/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <string_view>

namespace morvik::desktop {

namespace {

// Accepts decimal digits and nothing else: from_chars takes no leading space or plus sign and, for
// an unsigned type, no minus. The end check turns away "12px", and a number beyond 64 bits comes
// back as an error in ec.
Result<uint64_t> ParseCount(std::string_view option, std::string_view text) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
        return MakeError("CommandLine: " + std::string(option) + " needs a whole number, got '" +
                         std::string(text) + "'");
    return value;
}

Result<void> ParseSize(std::string_view text, Options& o) {
    auto x = text.find('x');
    if (x == std::string_view::npos)
        return MakeError("CommandLine: --size needs WxH, got '" + std::string(text) + "'");
    // Split at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2"
    // is no whole number. ParseCount's own messages are dropped for the one that shows the entire
    // text.
    auto w = ParseCount("--size", text.substr(0, x));
    auto h = ParseCount("--size", text.substr(x + 1));
    // Both errors are tested before value() is read. The upper bound also keeps the casts to int
    // below from overflowing.
    if (!w || !h || w.value() == 0 || h.value() == 0 || w.value() > 16384 || h.value() > 16384)
        return MakeError("CommandLine: --size needs WxH, got '" + std::string(text) + "'");
    o.width = static_cast<int>(w.value());
    o.height = static_cast<int>(h.value());
    return {};
}

// An empty path in Options means "not given", so an explicit empty one is refused here rather than
// silently ignored later.
Result<void> SetPath(std::string_view option, std::string_view text, std::filesystem::path& out) {
    if (text.empty())
        return MakeError("CommandLine: " + std::string(option) + " needs a path, got ''");
    out = std::string(text);
    return {};
}

Result<void> SetUrl(std::string_view option, std::string_view text, std::optional<std::string>& out) {
    if (!text.starts_with("http://") && !text.starts_with("https://"))
        return MakeError("CommandLine: " + std::string(option) + " needs an http or https address, got '" +
                         std::string(text) + "'");
    // Paths are appended to the base; a trailing "/" would double them.
    while (text.ends_with('/'))
        text.remove_suffix(1);
    out = std::string(text);
    return {};
}

struct OptionRow {
    std::string_view name;
    bool takesValue;
    std::string_view help;
    std::function<Result<void>(std::string_view, Options&)> apply;
};

// Built on the first call and kept for the rest of the program, so pointers to rows stay valid.
// The array size is part of the type and has to change with the number of rows.
const std::array<OptionRow, 17>& Rows() {
    static const std::array<OptionRow, 17> rows = {{
        {"--data", true, "DIR    the persistent data folder",
         [](std::string_view v, Options& o) { return SetPath("--data", v, o.dataDir); }},
        {"--frames", true, "N      quit after N frames",
         [](std::string_view v, Options& o) -> Result<void> {
             auto n = ParseCount("--frames", v);
             if (!n)
                 return Error{n.error()};
             // 0 is accepted: the host then ends its loop before running a frame.
             o.frames = n.value();
             return {};
         }},
        {"--headless", false, "       no window, null audio",
         [](std::string_view, Options& o) -> Result<void> {
             o.headless = true;
             return {};
         }},
        {"--size", true, "WxH    window size (default 540x960)",
         [](std::string_view v, Options& o) { return ParseSize(v, o); }},
        {"--screenshot", true, "FILE   write a PNG of the last frame to FILE",
         [](std::string_view v, Options& o) { return SetPath("--screenshot", v, o.screenshot); }},
        {"--dump-tree", true, "FILE   write the object trees after the last frame to FILE as JSON",
         [](std::string_view v, Options& o) { return SetPath("--dump-tree", v, o.dumpTree); }},
        {"--script", true, "FILE   run the player steps in FILE (JSON), then quit; a failing step exits 1",
         [](std::string_view v, Options& o) { return SetPath("--script", v, o.script); }},
        {"--log-file", true, "FILE   write the log to FILE",
         [](std::string_view v, Options& o) { return SetPath("--log-file", v, o.logFile); }},
        {"--log-level", true, "LEVEL  debug, info, warning or error; switches the log on",
         [](std::string_view v, Options& o) -> Result<void> {
             if (v != "debug" && v != "info" && v != "warning" && v != "error")
                 return MakeError("CommandLine: unknown log level '" + std::string(v) + "'");
             o.logLevel = std::string(v);
             return {};
         }},
        {"--config", true,
         "FILE   loading settings (JSON); default: morvik-config.json beside the data folder",
         [](std::string_view v, Options& o) { return SetPath("--config", v, o.config); }},
        {"--content-base", true, "URL    the content server's base address",
         [](std::string_view v, Options& o) { return SetUrl("--content-base", v, o.contentBase); }},
        {"--sponsor-base", true, "URL    the web host's base address (sponsor list)",
         [](std::string_view v, Options& o) { return SetUrl("--sponsor-base", v, o.sponsorBase); }},
        {"--startup-password", true, "PW     the start-up record's password",
         [](std::string_view v, Options& o) -> Result<void> {
             // An empty password counts as given, and so still replaces the one from the config
             // file.
             o.startupPassword = std::string(v);
             return {};
         }},
        {"--store", true, "N      the store edition (0 Cafe Bazaar, 2 Myket, other: test record)",
         [](std::string_view v, Options& o) -> Result<void> {
             auto n = ParseCount("--store", v);
             if (!n || n.value() > 1000)
                 return MakeError("CommandLine: --store needs a small whole number, got '" + std::string(v) +
                                  "'");
             o.store = static_cast<int>(n.value());
             return {};
         }},
        {"--debug", false, "       debug build: the test record and catalogues",
         [](std::string_view, Options& o) -> Result<void> {
             o.debug = true;
             return {};
         }},
        {"--ca-file", true, "FILE   a CA certificate to trust besides the system's",
         [](std::string_view v, Options& o) -> Result<void> {
             if (v.empty())
                 return MakeError("CommandLine: --ca-file needs a path, got ''");
             o.caFile = std::string(v);
             return {};
         }},
        {"--help", false, "       this text",
         [](std::string_view, Options& o) -> Result<void> {
             o.help = true;
             return {};
         }},
    }};
    return rows;
}

} // namespace

// args holds options only; a program name at the front would be refused as unknown. Arguments are
// applied from left to right, so a repeated option keeps its last value.
Result<Options> ParseCommandLine(const std::vector<std::string>& args) {
    Options options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool inlineValue = false;
        // Cut at the first '=', so later ones stay in the value: "--data=a=b" gives "--data" and
        // "a=b".
        if (auto eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--")) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionRow* row = nullptr;
        for (auto& r : Rows())
            if (r.name == arg)
                row = &r;
        if (!row)
            return MakeError("CommandLine: unknown option '" + std::string(args[i]) + "' (see --help)");
        // inlineValue, not an empty value, decides whether the next argument is consumed:
        // "--data=" reaches apply with an empty text and fails there instead of swallowing what
        // follows.
        if (row->takesValue && !inlineValue) {
            if (i + 1 >= args.size())
                return MakeError("CommandLine: " + std::string(arg) + " needs a value");
            value = args[++i];
        }
        if (auto applied = row->apply(value, options); !applied)
            return Error{applied.error()};
    }
    return options;
}

std::string UsageText() {
    size_t column = 0;
    for (auto& r : Rows())
        column = std::max(column, r.name.size());
    std::string text = "usage: morvik [options]\n";
    // The longest name, "--startup-password" with 18 characters, sets the column; "--help" with 6
    // is then followed by 18 + 1 - 6 = 13 spaces, and no name gets fewer than one.
    for (auto& r : Rows())
        text += "  " + std::string(r.name) + std::string(column + 1 - r.name.size(), ' ') +
                std::string(r.help) + "\n";
    return text;
}

} // namespace morvik::desktop
