#pragma once
// The HTTP thread: one libcurl multi handle and the transfers on it. Requests come in through a locked
// queue and curl_multi_wakeup; results leave only as closures given to the poster.

#include "platform/HttpTypes.h"

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace morvik::platform {

class HttpCall;
class HttpTransfer;

class HttpWorker {
public:
    using Poster = std::function<void(std::function<void()>)>;

    HttpWorker(Poster post, std::string caFile);
    ~HttpWorker(); // stops the thread and joins it; unfinished transfers are dropped without a post
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Any thread; never blocks on the network.
    void Submit(HttpRequest request, std::shared_ptr<HttpCall> call);
    // Any thread: makes the worker look at its calls again (one was cancelled).
    void Wake();

private:
    struct Queued {
        HttpRequest request;
        std::shared_ptr<HttpCall> call;
    };
    struct Active {
        std::unique_ptr<HttpTransfer> transfer;
        std::shared_ptr<HttpCall> call;
    };
    struct MultiDeleter {
        void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
    };

    // Worker thread only, below (PostDone also from Submit when libcurl did not start).
    void Run();
    void Start(Queued queued);
    void DropCancelled();
    void ReapFinished();
    void EndStalled();
    int PollTimeoutMs() const;
    void PostProgress(const std::shared_ptr<HttpCall>& call, const HttpProgress& progress);
    void PostDone(const std::shared_ptr<HttpCall>& call, HttpResponse response);

    const Poster m_post;
    const std::string m_caFile;
    std::unique_ptr<CURLM, MultiDeleter> m_multi;
    std::unordered_map<CURL*, Active> m_active;

    std::mutex m_mutex; // guards the two below, held only to hand work over
    std::vector<Queued> m_queue;
    bool m_stopping = false;

    std::thread m_thread; // last, so it starts after and stops before everything above
};

} // namespace morvik::platform
