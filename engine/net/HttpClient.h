#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scheduler;

struct HttpRequest {
    std::string url;
    std::string tag;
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
/// touching the network.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Scheduler& scheduler);
    /// Abandons the requests under way without waiting for them.
    ~HttpClient();

    /// The callback may be empty.
    void get(HttpRequest request, Callback callback);
    /// Holds for the requests made from now on.
    void setReadTimeout(std::chrono::milliseconds timeout);
    /// The requests whose callbacks have not run yet.
    [[nodiscard]] int getPendingCount() const;

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace engine
