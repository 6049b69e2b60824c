/*
 * Carries one GET from request to response. Open checks the request and prepares the curl handle;
 * during the transfer curl calls OnRequestReady, OnHeader and OnBody, which restart the stall
 * clock and take in the body. Finish or Fail ends it, both through Complete. A file download goes
 * to a part file that gets its final name only when the response is ok. The callbacks find the
 * object through the `this` given to curl, so it must outlive the transfer.
 */
#include "platform/HttpTransfer.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>
#include <utility>

namespace morvik::platform {

namespace {

constexpr std::array<std::string_view, 2> kAllowedSchemes = {"http://", "https://"};
constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// The hashed system CA folder (c_rehash layout), which OpenSSL reads next to a given CA file.
constexpr const char* kSystemCaFolder = "/etc/ssl/certs";
// An error page that comes instead of a downloaded file is kept in memory, up to this much.
constexpr size_t kErrorBodyLimit = 64 * 1024;

bool HasAllowedScheme(std::string_view url) {
    return std::any_of(kAllowedSchemes.begin(), kAllowedSchemes.end(), [url](std::string_view scheme) {
        return url.size() >= scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
                   return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
               });
    });
}

// Stays 0 as long as no response has arrived.
long ResponseCode(CURL* easy) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return status;
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest request, ProgressSink sink)
    : m_request(std::move(request)), m_sink(std::move(sink)) {}

HttpTransfer::~HttpTransfer() {
    // Finish and Fail have already dealt with the file; only a transfer dropped without either
    // still has one to remove.
    if (!m_finished)
        DropPartFile();
}

std::filesystem::path HttpTransfer::PartPath() const {
    auto part = m_request.filePath;
    // Appends to the whole name, so "a.zip" becomes "a.zip.part". It stays in the target's folder,
    // where a rename can replace the target in one step.
    part += ".part";
    return part;
}

Result<void> HttpTransfer::Open(const std::string& caFile) {
    // curl would guess a scheme for a bare host name; only explicit http and https go out.
    if (!HasAllowedScheme(m_request.url))
        return MakeError("HTTP: only http and https addresses are supported");
    if (m_request.kind == HttpBodyKind::File) {
        if (m_request.filePath.empty())
            return MakeError("HTTP: a file download needs a file path");
        m_file.open(PartPath(), std::ios::binary | std::ios::trunc);
        if (!m_file)
            return MakeError("HTTP: cannot write " + PartPath().string());
        // Set only after a successful open, so DropPartFile never removes a part file this
        // transfer did not open.
        m_fileOpen = true;
    }
    m_easy.reset(curl_easy_init());
    if (!m_easy)
        return MakeError("HTTP: cannot start a transfer");

    CURL* easy = m_easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for time-outs, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Morvik");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_curlError);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A value of 0 selects curl's default connect time-out; it does not switch the limit off.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_request.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to name the requested host; VERIFYPEER checks only who
    // issued it.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) {
        // CAINFO replaces the system bundle, so the system store comes back through its hashed folder.
        curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
        curl_easy_setopt(easy, CURLOPT_CAPATH, kSystemCaFolder);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &HttpTransfer::OnRequestReady);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    return {};
}

std::optional<HttpTransfer::Clock::time_point> HttpTransfer::StallDeadline() const {
    if (!m_lastActivity)
        return std::nullopt;
    return *m_lastActivity + m_request.stallTimeout;
}

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->TakeBody(data, size * count);
}

size_t HttpTransfer::OnHeader(char*, size_t size, size_t count, void* self) {
    static_cast<HttpTransfer*>(self)->m_lastActivity = Clock::now();
    // curl ends the transfer if a callback returns a different count from the one it was given.
    return size * count;
}

// Runs once the connection (TLS included) is ready, for every hop: the stall clock starts here, because
// the connect phase has its own time-out.
int HttpTransfer::OnRequestReady(void* self, char*, char*, int, int) {
    static_cast<HttpTransfer*>(self)->m_lastActivity = Clock::now();
    return CURL_PREREQFUNC_OK;
}

size_t HttpTransfer::TakeBody(const char* data, size_t size) {
    const auto now = Clock::now();
    m_lastActivity = now;
    // Checked before the chunk is stored, so the limit is never passed. With maxBytes 100 and 90
    // received, a chunk of 10 is taken and one of 11 ends the transfer; 0 means no limit.
    if (m_request.maxBytes != 0 && m_received + size > m_request.maxBytes) {
        m_abortReason = "HTTP: body larger than " + std::to_string(m_request.maxBytes) + " bytes";
        return 0; // curl ends the transfer with a write error
    }
    m_received += size;
    const bool errorStatus = ResponseCode(m_easy.get()) >= 400;
    if (m_request.kind != HttpBodyKind::File) {
        m_body.append(data, size);
    } else if (errorStatus) {
        // The inner min keeps the unsigned subtraction from wrapping. With 60,000 bytes kept, a
        // chunk of 16,384 adds 5,536 to reach 65,536, and later chunks add nothing. The full size
        // is still returned, so the transfer goes on.
        m_body.append(data, std::min(size, kErrorBodyLimit - std::min(kErrorBodyLimit, m_body.size())));
    } else {
        m_file.write(data, static_cast<std::streamsize>(size));
        if (!m_file) {
            m_abortReason = "HTTP: cannot write " + PartPath().string();
            return 0;
        }
    }
    if (!errorStatus)
        ReportProgress(now);
    return size;
}

void HttpTransfer::ReportProgress(Clock::time_point now) {
    // A report that comes too soon is dropped, not postponed, so the last one may fall short of
    // the final count. The response's `received` holds that.
    if (!m_sink || now - m_lastProgress < kProgressInterval)
        return;
    m_lastProgress = now;
    curl_off_t length = -1;
    curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for an unknown length; it becomes total 0 and leaves the fraction at 0.
    const uint64_t total = length > 0 ? static_cast<uint64_t>(length) : 0;
    const float fraction =
        total == 0 ? 0.0f : std::min(1.0f, static_cast<float>(m_received) / static_cast<float>(total));
    m_sink(HttpProgress{m_received, total, fraction});
}

HttpResponse HttpTransfer::Finish(CURLcode code) {
    HttpResponse response;
    response.status = ResponseCode(m_easy.get());
    // Our own reason comes first, because curl would report only the write error that returning 0
    // caused.
    if (m_abortReason)
        response.error = *m_abortReason;
    else if (code != CURLE_OK)
        response.error =
            std::string("HTTP: ") + (m_curlError[0] != '\0' ? m_curlError : curl_easy_strerror(code));
    else if (response.status >= 400)
        response.error = "HTTP " + std::to_string(response.status);
    // An error status still came with a whole body; a broken transfer keeps nothing that could pass for one.
    const bool wholeBody = !m_abortReason && code == CURLE_OK;
    return Complete(std::move(response), wholeBody);
}

HttpResponse HttpTransfer::Fail(std::string error) {
    HttpResponse response;
    // Fail may be called before Open has made a handle; the status is 0 then.
    response.status = m_easy ? ResponseCode(m_easy.get()) : 0;
    response.error = std::move(error);
    return Complete(std::move(response), false);
}

HttpResponse HttpTransfer::Complete(HttpResponse response, bool wholeBody) {
    m_finished = true;
    response.received = m_received;
    if (wholeBody)
        response.body = std::move(m_body);
    if (m_request.kind != HttpBodyKind::File)
        return response;
    if (response.ok()) {
        // Closing flushes what is still buffered and can fail, for instance on a full disk, so the
        // stream is tested after the close and before the rename.
        m_file.close();
        m_fileOpen = false;
        std::error_code ec;
        if (!m_file)
            response.error = "HTTP: cannot write " + PartPath().string();
        else if (std::filesystem::rename(PartPath(), m_request.filePath, ec); ec)
            response.error =
                "HTTP: cannot move the download to " + m_request.filePath.string() + ": " + ec.message();
        // m_fileOpen is already false here, so DropPartFile would do nothing and the part file has
        // to be removed directly.
        if (!response.ok())
            std::filesystem::remove(PartPath(), ec);
        return response;
    }
    DropPartFile();
    return response;
}

void HttpTransfer::DropPartFile() {
    // Does nothing for a body kept in memory or a file already dealt with, so a repeated call has
    // no effect.
    if (!m_fileOpen)
        return;
    m_file.close();
    m_fileOpen = false;
    std::error_code ec;
    std::filesystem::remove(PartPath(), ec);
}

} // namespace morvik::platform
