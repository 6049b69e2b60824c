#pragma once
// One GET as a libcurl easy handle: its options, where the body goes (memory or a ".part" file), the
// stall clock, and the response it ends in. Lives on the HTTP worker thread only.

#include "platform/HttpTypes.h"
#include "platform/Result.h"

#include <curl/curl.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace morvik::platform {

class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;
    // Called on the worker while the body arrives, at most once per kProgressInterval.
    using ProgressSink = std::function<void(const HttpProgress&)>;

    static constexpr std::chrono::milliseconds kProgressInterval{16};

    HttpTransfer(HttpRequest request, ProgressSink sink);
    ~HttpTransfer(); // an unfinished file download leaves neither its part file nor filePath behind
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sets up the handle and opens the part file. An error here means nothing was sent.
    Result<void> Open(const std::string& caFile);
    CURL* Handle() const { return m_easy.get(); }

    // When the stall time-out ends this transfer; none before the connection is ready.
    std::optional<Clock::time_point> StallDeadline() const;
    std::chrono::milliseconds StallTimeout() const { return m_request.stallTimeout; }

    // curl finished the transfer with this code: close, keep or drop the file, build the response.
    HttpResponse Finish(CURLcode code);
    // Ends the transfer with our own error (the stall time-out, a refused request).
    HttpResponse Fail(std::string error);

private:
    struct EasyDeleter {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnRequestReady(void* self, char* primaryIp, char* localIp, int primaryPort, int localPort);

    size_t TakeBody(const char* data, size_t size);
    void ReportProgress(Clock::time_point now);
    HttpResponse Complete(HttpResponse response, bool wholeBody);
    void DropPartFile();
    std::filesystem::path PartPath() const;

    HttpRequest m_request;
    ProgressSink m_sink;
    std::unique_ptr<CURL, EasyDeleter> m_easy;
    char m_curlError[CURL_ERROR_SIZE] = {};
    std::ofstream m_file;
    bool m_fileOpen = false;
    std::string m_body;
    uint64_t m_received = 0;
    std::optional<std::string> m_abortReason; // set when our own callback stopped the transfer
    std::optional<Clock::time_point> m_lastActivity;
    Clock::time_point m_lastProgress{};
    bool m_finished = false;
};

} // namespace morvik::platform
