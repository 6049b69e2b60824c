#pragma once
// The three texts of a "ClientErrorReport": the command that failed, the failure, and the device.

#include <exception>
#include <string>
#include <string_view>

namespace morvik::net {

struct ClientErrorReportTexts {
    std::string cmd;
    std::string msg;
    std::string deviceInfo;
};

struct FailureInfo {
    std::string message;
    std::string source;     // the module in which it arose
    std::string stackTrace; // a readable trace; our exceptions carry none, so the handler chain
    std::string targetSite; // the failing handler, empty when unknown
};

// What an exception says about itself, with the module and handler the caller knows.
FailureInfo DescribeFailure(const std::exception& error, std::string source, std::string targetSite);

class ClientErrorReport {
public:
    // `lastLine` is the last decoded line of the link. A line of a credential command is reported by
    // its command name only, so a report never carries a secret.
    static ClientErrorReportTexts Build(std::string_view lastLine, const FailureInfo& failure, int market,
                                        std::string_view version);

    // Device texts read from the OS once: /etc/os-release and uname, the device model, /proc/cpuinfo.
    static const std::string& OperatingSystem();
    static const std::string& ProcessorType();
};

} // namespace morvik::net
