/*
 * Builds the labelled texts of an error report from the link's last line, a described exception
 * and facts about the machine. DescribeFailure turns an exception into a FailureInfo, which Build
 * then formats together with the device texts. The operating system and processor texts are read
 * on first use and kept in function statics, so later reports do not read the system files again.
 */
#include "net/ClientErrorReport.h"

#include "engine/Application.h"
#include "net/MessageLine.h"

#include <fstream>
#include <sys/utsname.h>

namespace morvik::net {

namespace {

// The value of `key=value` or `key : value` lines; quotes around the value are dropped.
std::string ReadKeyValue(const char* path, std::string_view key, char separator) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Only the first separator splits the line, so a value may itself contain one.
        auto at = line.find(separator);
        if (at == std::string::npos)
            continue;
        std::string_view name(line.data(), at);
        // /proc/cpuinfo pads its keys with tabs before the colon, and the padded "model name" has
        // to compare equal to the plain key.
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
            name.remove_suffix(1);
        if (name != key)
            continue;
        std::string value = line.substr(at + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '"'))
            value.erase(value.begin());
        while (!value.empty() && (value.back() == '"' || value.back() == ' '))
            value.pop_back();
        // The first match wins; /proc/cpuinfo can repeat the key for each processor.
        return value;
    }
    return {};
}

} // namespace

FailureInfo DescribeFailure(const std::exception& error, std::string source, std::string targetSite) {
    FailureInfo info;
    info.message = error.what();
    info.source = std::move(source);
    // Fills targetSite in the middle of building the text, while source has to be set beforehand.
    // With source "net" and site "OnPong" the trace reads "at OnPong in net".
    info.stackTrace = "at " + (info.targetSite = std::move(targetSite)) + " in " + info.source;
    return info;
}

const std::string& ClientErrorReport::OperatingSystem() {
    static const std::string text = [] {
        std::string os = ReadKeyValue("/etc/os-release", "PRETTY_NAME", '=');
        utsname u{};
        // If uname fails, the distribution name stands alone; if the file gave no name, the " / "
        // is left out.
        if (uname(&u) == 0)
            os += (os.empty() ? "" : " / ") + std::string(u.sysname) + " " + u.release + " " + u.machine;
        return os.empty() ? std::string("unknown") : os;
    }();
    return text;
}

const std::string& ClientErrorReport::ProcessorType() {
    static const std::string text = [] {
        std::string cpu = ReadKeyValue("/proc/cpuinfo", "model name", ':');
        return cpu.empty() ? std::string("unknown") : cpu;
    }();
    return text;
}

ClientErrorReportTexts ClientErrorReport::Build(std::string_view lastLine, const FailureInfo& failure,
                                                int market, std::string_view version) {
    std::string_view command = CommandOf(lastLine);
    std::string shown = IsCredentialCommand(command) ? std::string(command) : ReportForm(lastLine);
    ClientErrorReportTexts texts;
    texts.cmd = "\nCommand : " + shown;
    texts.msg = "\nError : " + failure.message + "\nSource : " + failure.source +
                "\nStackTrace : " + failure.stackTrace + "\nTargetSite : " + failure.targetSite;
    texts.deviceInfo = "\nOperating System : " + OperatingSystem() +
                       "\nDevice Model : " + engine::Application::deviceModel() +
                       "\nProcessor Type : " + ProcessorType() + "\nMarket : " + std::to_string(market) +
                       "\nVersion : " + std::string(version);
    return texts;
}

} // namespace morvik::net
