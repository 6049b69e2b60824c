/*
 * Runs each HTTP transfer through one shared client and keeps its outcome in a heap-allocated
 * State. Send starts the transfer, the client's callbacks fill the State, and the accessors read
 * it back. Moving a WebRequest hands over the pointer without relocating the State, so the address
 * captured by the callbacks stays valid until the owner aborts and frees it.
 */
#include "engine/WebRequest.h"

#include "engine/MainThread.h"
#include "platform/HttpClient.h"

namespace morvik::engine {

struct WebRequest::State {
    platform::HttpClient::RequestId id = 0;
    bool done = false;
    platform::HttpResponse response;
    float progress = 0;
    uint64_t received = 0;
};

namespace {
struct ClientState {
    std::unique_ptr<platform::HttpClient> client;
    std::string caFile;
};
ClientState& clientState() {
    static ClientState s;
    return s;
}
} // namespace

// Built on first use, and again on the first use after SetCaFile or ShutDown has dropped it.
platform::HttpClient& WebRequest::Client() {
    auto& s = clientState();
    if (!s.client)
        s.client = std::make_unique<platform::HttpClient>(
            [](std::function<void()> fn) { MainThread::Post(std::move(fn)); }, s.caFile);
    return *s.client;
}

void WebRequest::SetCaFile(std::string caFile) {
    auto& s = clientState();
    s.caFile = std::move(caFile);
    // The client takes the CA file only when constructed, so the old one is dropped and the next
    // Client() call builds one with the new path.
    s.client.reset();
}

void WebRequest::ShutDown() {
    clientState().client.reset();
}

WebRequest::WebRequest(std::unique_ptr<State> state) : m_state(std::move(state)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        // Cancels the transfer still held here before its State is freed by the assignment; its
        // callbacks would otherwise write to freed memory.
        Abort();
        m_state = std::move(other.m_state);
    }
    return *this;
}
WebRequest::~WebRequest() {
    Abort();
}

WebRequest WebRequest::Send(platform::HttpRequest request) {
    auto state = std::make_unique<State>();
    State* s = state.get();
    // The callbacks run on the main thread and never after Cancel, which the destructor calls there.
    s->id = Client().Get(
        std::move(request),
        [s](const platform::HttpProgress& p) {
            s->progress = p.fraction;
            s->received = p.received;
        },
        [s](platform::HttpResponse response) {
            s->received = response.received;
            // A failed transfer keeps the last fraction reported, so a progress of 1 set here
            // means success.
            if (response.ok())
                s->progress = 1;
            s->response = std::move(response);
            s->done = true;
        });
    return WebRequest(std::move(state));
}

WebRequest WebRequest::Get(std::string url, platform::HttpBodyKind kind) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.kind = kind;
    return Send(std::move(request));
}

WebRequest WebRequest::GetFile(std::string url, std::filesystem::path file) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.kind = platform::HttpBodyKind::File;
    request.filePath = std::move(file);
    return Send(std::move(request));
}

void WebRequest::Abort() {
    // A finished request keeps its response, so aborting late or twice changes nothing.
    if (!m_state || m_state->done)
        return;
    // Tests the pointer instead of calling Client(), which would build a new client just to cancel
    // on it.
    if (clientState().client)
        clientState().client->Cancel(m_state->id);
    // No completion arrives after a cancel, so the request is marked done here; a routine polling
    // isDone() would otherwise wait forever.
    m_state->done = true;
    m_state->response.error = "HTTP: aborted";
}

bool WebRequest::isDone() const {
    // A moved-from request counts as done but not ok().
    return !m_state || m_state->done;
}
bool WebRequest::ok() const {
    return m_state && m_state->done && m_state->response.ok();
}
const std::string& WebRequest::error() const {
    // Needs a request that has not been moved from, as do status() and text().
    return m_state->response.error;
}
long WebRequest::status() const {
    return m_state->response.status;
}
const std::string& WebRequest::text() const {
    return m_state->response.body;
}
float WebRequest::progress() const {
    return m_state ? m_state->progress : 0;
}
uint64_t WebRequest::receivedBytes() const {
    return m_state ? m_state->received : 0;
}

} // namespace morvik::engine
