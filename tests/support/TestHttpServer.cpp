/*
 * Answers requests from a table of routes and then a folder, through a devserver listener that
 * calls ReplyFor with each target. Tests change the routes and read the request log while replies
 * are made on another thread, so m_mutex guards both, and a condition variable wakes WaitFor as
 * the log grows.
 */
#include "tests/support/TestHttpServer.h"

#include "devserver/ContentFolder.h"
#include "devserver/HttpListener.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace morvik::test {

TestHttpServer::TestHttpServer() {
    Listen(std::nullopt);
}

TestHttpServer::TestHttpServer(const TestTlsIdentity& tls) {
    Listen(tls);
}

// Defined here because destroying the unique_ptr needs the complete HttpListener, which the header
// only forward-declares.
TestHttpServer::~TestHttpServer() = default;

void TestHttpServer::Listen(const std::optional<TestTlsIdentity>& tls) {
    auto listener = devserver::HttpListener::Create(0, tls);
    if (!listener)
        throw std::runtime_error(listener.error());
    m_listener = std::move(listener).value();
    m_listener->Start([this](const std::string& target) { return ReplyFor(target); });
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
    // Counts over the whole log, so requests made before this call count too.
    std::unique_lock lock(m_mutex);
    return m_requestedGrew.wait_for(lock, timeout, [&] {
        return static_cast<size_t>(std::count(m_requested.begin(), m_requested.end(), target)) >= times;
    });
}

HttpRoute TestHttpServer::ReplyFor(const std::string& target) {
    // "/a.png?v=2" looks up "/a.png"; without a '?', find gives npos and substr keeps the whole
    // target.
    const std::string path = target.substr(0, target.find('?'));
    std::filesystem::path folder;
    {
        std::lock_guard lock(m_mutex);
        m_requested.push_back(target);
        m_requestedGrew.notify_all();
        if (const auto found = m_routes.find(path); found != m_routes.end())
            return found->second;
        // Copied so that the file lookup runs without the lock.
        folder = m_folder;
    }
    return devserver::ContentFolder::Find(folder, path).value_or(devserver::ContentFolder::NotFound());
}

} // namespace morvik::test
