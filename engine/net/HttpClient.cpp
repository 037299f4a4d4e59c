/*
 * Gives each request a number, files its tag and callback under that number in m_pending, and
 * sends the address to the transport or the worker together with a function for the answer. That
 * function only posts to the scheduler, from which deliver() finds the entry again by its number,
 * so finishing a fetch touches neither the map nor the callback itself.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/net/HttpWorker.h"

#include <strings.h>

namespace engine {

namespace {

bool isWebAddress(const std::string& url)
{
    const auto hasScheme = [&](std::string_view scheme) {
        return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return hasScheme("http://") || hasScheme("https://");
}

} // namespace

HttpClient::HttpClient(Scheduler& scheduler) : m_scheduler(scheduler) {}

HttpClient::~HttpClient() = default;

void HttpClient::get(HttpRequest request, Callback callback)
{
    const int id = m_nextId++;
    m_pending.emplace(id, Pending{std::move(request.tag), std::move(callback)});

    auto deliverHere = m_lifetime.guard([this, id](HttpResponse response) { deliver(id, std::move(response)); });
    auto deliverLater = [&scheduler = m_scheduler, deliverHere](HttpResponse response) {
        scheduler.post(std::bind_front(deliverHere, std::move(response)));
    };

    if (!isWebAddress(request.url)) {
        deliverLater({.error = "not an http or https address"});
        return;
    }
    if (m_transport) {
        m_transport(request.url, std::move(deliverLater));
        return;
    }
    if (!m_worker)
        m_worker = std::make_unique<HttpWorker>();
    m_worker->submit({std::move(request.url), request.redirects, m_readTimeout, std::move(deliverLater)});
}

void HttpClient::deliver(int id, HttpResponse response)
{
    // Taken out before the callback runs, so that the callback finds this request no longer
    // counted and may call get() itself.
    Pending pending = std::move(m_pending.extract(id).mapped());
    response.tag = std::move(pending.tag);
    if (pending.callback)
        pending.callback(response);
}

} // namespace engine
