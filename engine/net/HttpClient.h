#pragma once

#include "engine/core/Lifetime.h"
#include "engine/net/Redirects.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class HttpWorker;
class Scheduler;

struct HttpRequest {
    std::string url;
    std::string tag;
    Redirects redirects = Redirects::SameOrigin;
};

struct HttpResponse {
    std::string tag;
    bool succeeded = false; ///< The whole answer arrived, with a 2xx status.
    int status = 0;         ///< 0 when no answer came.
    std::string body;
    std::string error;
};

/// HTTP GET off the main thread, many at once. Every request gets exactly one answer, on the main thread and never
/// from inside get(), unless the client is destroyed first. An address that is not http or https fails without
/// touching the network. Up to five redirects are followed where the request's rule lets them lead; one that it does
/// not is answered as a failure with the redirect's status.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Fetches an address and calls the function with the answer: once, at any time, from any thread.
    using Transport = std::function<void(const std::string& url, std::function<void(HttpResponse)> onFinished)>;

    /// A larger answer fails.
    static constexpr std::size_t MAX_BODY_BYTES = 8UL * 1024 * 1024;

    explicit HttpClient(Scheduler& scheduler);
    /// Abandons the requests under way without waiting for them.
    ~HttpClient();

    /// The callback may be empty.
    void get(HttpRequest request, Callback callback);
    /// How long a whole answer may take. Holds for the requests made from now on.
    void setReadTimeout(std::chrono::milliseconds timeout) { m_readTimeout = timeout; }
    /// Puts something else in the network's place, such as one whose timing can be replayed. Empty for the real one.
    void setTransport(Transport transport) { m_transport = std::move(transport); }
    /// The requests whose callbacks have not run yet.
    [[nodiscard]] int getPendingCount() const { return static_cast<int>(m_pending.size()); }

private:
    struct Pending {
        std::string tag;
        Callback callback;
    };

    void deliver(int id, HttpResponse response);

    Scheduler& m_scheduler;
    std::chrono::milliseconds m_readTimeout = std::chrono::seconds(60);
    /// Callbacks stay here, so that what they hold is only ever touched by the main thread.
    std::map<int, Pending> m_pending;
    int m_nextId = 0;
    Lifetime m_lifetime;
    Transport m_transport;
    std::unique_ptr<HttpWorker> m_worker; ///< Started by the first request that needs the network.
};

} // namespace engine
