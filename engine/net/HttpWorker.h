#pragma once

#include "engine/net/HttpClient.h"

#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// The thread on which all of an HttpClient's transfers run side by side.
class HttpWorker {
public:
    struct Job {
        std::string url;
        Redirects redirects;
        std::chrono::milliseconds timeout;            ///< For the whole answer, redirects included.
        std::function<void(HttpResponse)> onFinished; ///< Called on the worker's thread.
    };

    HttpWorker();
    /// Drops the transfers under way.
    ~HttpWorker();

    void submit(Job job);

private:
    class Transfer;

    void run(const std::stop_token& stop);
    void startSubmitted(std::list<Transfer>& transfers);
    void finishDone(std::list<Transfer>& transfers);

    void* m_multi = nullptr; ///< libcurl's handle for all transfers.
    std::mutex m_mutex;
    std::vector<Job> m_submitted;
    std::jthread m_thread;
};

} // namespace engine
