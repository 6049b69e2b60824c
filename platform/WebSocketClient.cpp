#include "platform/WebSocketClient.h"

#include "platform/WebSocketSession.h"

#include <boost/system/system_error.hpp>

#include <cassert>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace morvik::platform {

namespace net = boost::asio;

namespace {

// The session's own close time-out ends a slow goodbye well before this; the owner's last resort is to stop
// the thread's loop, so Close can never hang.
constexpr std::chrono::milliseconds kJoinTimeout{3000};

Result<std::unique_ptr<net::ssl::context>> MakeTlsContext(const std::string& caFile) {
    try {
        auto context = std::make_unique<net::ssl::context>(net::ssl::context::tls_client);
        context->set_options(net::ssl::context::default_workarounds | net::ssl::context::no_sslv2 |
                             net::ssl::context::no_sslv3 | net::ssl::context::no_tlsv1 |
                             net::ssl::context::no_tlsv1_1);
        context->set_default_verify_paths();
        if (!caFile.empty()) {
            boost::system::error_code ec;
            context->load_verify_file(caFile, ec);
            if (ec)
                return MakeError("WebSocket: cannot load the CA file " + caFile + ": " + ec.message());
        }
        context->set_verify_mode(net::ssl::verify_peer);
        return context;
    } catch (const boost::system::system_error& e) {
        return MakeError(std::string("WebSocket: TLS set-up failed: ") + e.what());
    }
}

} // namespace

// Members die bottom up: the (joined) thread first, then the io_context with any handlers it still holds,
// and the TLS context the streams use last.
struct WebSocketClient::Runtime {
    std::unique_ptr<net::ssl::context> tlsContext;
    net::io_context ioContext{1};
    // NOTE: only until Connect. From then on the pending operations alone keep the session alive, so once
    // it has ended it is destroyed at once, with the WebSocket stream's own timers, and the thread's loop
    // runs out of work instead of waiting for those timers.
    std::shared_ptr<WebSocketSession> keepAlive;
    std::weak_ptr<WebSocketSession> session; // set once in Create, only read afterwards

    std::atomic<bool> connectRequested{false};
    std::atomic<bool> closeRequested{false};
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ended;
    bool threadEnded = false; // under mutex
};

Result<std::unique_ptr<WebSocketClient>> WebSocketClient::Create(std::string url, WebSocketEvents events,
                                                                 WebSocketOptions options) {
    MORVIK_TRY(parsed, WebSocketUrl::Parse(url));
    if (options.connectTimeout <= std::chrono::milliseconds::zero())
        return MakeError("WebSocket: the connect time-out must be positive");
    if (options.maxMessageBytes == 0) // Beast would read 0 as no limit at all
        return MakeError("WebSocket: the message size limit must be positive");

    auto runtime = std::make_unique<Runtime>();
    if (parsed.secure) {
        MORVIK_TRY(tls, MakeTlsContext(options.caFile));
        runtime->tlsContext = std::move(tls);
    }
    runtime->keepAlive =
        std::make_shared<WebSocketSession>(runtime->ioContext, runtime->tlsContext.get(), std::move(parsed),
                                           std::move(events), std::move(options));
    runtime->session = runtime->keepAlive;
    return std::make_unique<WebSocketClient>(CreateKey{}, std::move(runtime));
}

WebSocketClient::WebSocketClient(CreateKey, std::unique_ptr<Runtime> runtime) : runtime(std::move(runtime)) {}

WebSocketClient::~WebSocketClient() {
    assert(
        !runtime->ioContext.get_executor().running_in_this_thread() &&
        "WebSocketClient destroyed from its own event; Close() there and destroy it from the owner's thread");
    Close();
}

void WebSocketClient::Connect() {
    Runtime& rt = *runtime;
    if (rt.closeRequested || rt.connectRequested.exchange(true))
        return;
    rt.keepAlive->Start();
    rt.keepAlive.reset();
    rt.thread = std::thread([&rt] {
        rt.ioContext.run();
        {
            std::lock_guard lock(rt.mutex);
            rt.threadEnded = true;
        }
        rt.ended.notify_all();
    });
}

void WebSocketClient::Send(std::vector<uint8_t> bytes) {
    if (auto session = runtime->session.lock())
        session->Send(std::move(bytes));
}

void WebSocketClient::Close() {
    Runtime& rt = *runtime;
    if (!rt.closeRequested.exchange(true)) {
        if (auto session = rt.session.lock())
            session->Close();
    }
    // NOTE: from an event the thread cannot join itself; the owner's Close or the destructor does.
    if (rt.ioContext.get_executor().running_in_this_thread() || !rt.thread.joinable())
        return;
    {
        std::unique_lock lock(rt.mutex);
        if (!rt.ended.wait_for(lock, kJoinTimeout, [&rt] { return rt.threadEnded; }))
            rt.ioContext.stop();
    }
    rt.thread.join();
}

bool WebSocketClient::IsOpen() const {
    auto session = runtime->session.lock();
    return session && session->IsOpen();
}

} // namespace morvik::platform
