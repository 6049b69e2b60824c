#include "tests/support/TestHttpServer.h"

#include "tests/support/TestHttpListener.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace morvik::test {

namespace {

struct ContentType {
    std::string_view extension;
    std::string_view type;
};

constexpr std::array kContentTypes = {
    ContentType{".json", "application/json"},
    ContentType{".txt", "text/plain; charset=utf-8"},
    ContentType{".html", "text/html; charset=utf-8"},
    ContentType{".png", "image/png"},
    ContentType{".jpg", "image/jpeg"},
    ContentType{".jpeg", "image/jpeg"},
    ContentType{".mp3", "audio/mpeg"},
    ContentType{".wav", "audio/wav"},
};
constexpr std::string_view kDefaultContentType = "application/octet-stream";

std::string_view ContentTypeFor(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    const auto* found = std::find_if(kContentTypes.begin(), kContentTypes.end(),
                                     [&](const ContentType& entry) { return entry.extension == extension; });
    return found == kContentTypes.end() ? kDefaultContentType : found->type;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Undoes %XX escapes; a broken escape or an escaped NUL makes the path unusable.
std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<HttpRoute> FromFolder(const std::filesystem::path& folder, const std::string& path) {
    if (folder.empty())
        return std::nullopt;
    const auto decoded = PercentDecode(path);
    if (!decoded)
        return std::nullopt;
    const auto relative = std::filesystem::path(*decoded).relative_path().lexically_normal();
    if (relative.empty() || *relative.begin() == "..")
        return std::nullopt;
    const auto file = folder / relative;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string body{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof())
        return std::nullopt;
    HttpRoute route;
    route.body = std::move(body);
    route.contentType = ContentTypeFor(file);
    return route;
}

HttpRoute NotFound() {
    HttpRoute route;
    route.body = "not found";
    route.status = 404;
    route.contentType = "text/plain; charset=utf-8";
    return route;
}

} // namespace

TestHttpServer::TestHttpServer() {
    Listen(std::nullopt);
}

TestHttpServer::TestHttpServer(const TestTlsIdentity& tls) {
    Listen(tls);
}

TestHttpServer::~TestHttpServer() = default;

void TestHttpServer::Listen(const std::optional<TestTlsIdentity>& tls) {
    auto listener =
        TestHttpListener::Create([this](const std::string& target) { return ReplyFor(target); }, tls);
    if (!listener)
        throw std::runtime_error(listener.error());
    m_listener = std::move(listener).value();
}

uint16_t TestHttpServer::Port() const {
    return m_listener->Port();
}

std::string TestHttpServer::BaseUrl() const {
    return (m_listener->Tls() ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(Port());
}

void TestHttpServer::AddRoute(const std::string& path, HttpRoute route) {
    std::lock_guard lock(m_mutex);
    m_routes.insert_or_assign(path, std::move(route));
}

void TestHttpServer::ServeFolder(std::filesystem::path folder) {
    std::lock_guard lock(m_mutex);
    m_folder = std::move(folder);
}

std::vector<std::string> TestHttpServer::Requested() const {
    std::lock_guard lock(m_mutex);
    return m_requested;
}

bool TestHttpServer::WaitFor(const std::string& target, std::chrono::milliseconds timeout,
                             size_t times) const {
    std::unique_lock lock(m_mutex);
    return m_requestedGrew.wait_for(lock, timeout, [&] {
        return static_cast<size_t>(std::count(m_requested.begin(), m_requested.end(), target)) >= times;
    });
}

HttpRoute TestHttpServer::ReplyFor(const std::string& target) {
    const std::string path = target.substr(0, target.find('?'));
    std::filesystem::path folder;
    {
        std::lock_guard lock(m_mutex);
        m_requested.push_back(target);
        m_requestedGrew.notify_all();
        if (const auto found = m_routes.find(path); found != m_routes.end())
            return found->second;
        folder = m_folder;
    }
    return FromFolder(folder, path).value_or(NotFound());
}

} // namespace morvik::test
