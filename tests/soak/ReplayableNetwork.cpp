/*
 * Files each request under the frame in which it falls due and asks the service only when
 * deliverDueAnswers() reaches that frame, on the caller's thread. Delays, timeouts and mutations
 * are drawn from the shared Chance, so they follow the seed.
 */
#include "soak/ReplayableNetwork.h"

#include "soak/Chance.h"
#include "soak/Mutation.h"
#include "support/StandInService.h"

#include <httplib.h>

using namespace engine;

namespace {

constexpr int USUAL_DELAY_FRAMES = 30;
constexpr int SLOW_DELAY_FRAMES = 600;

} // namespace

HttpClient::Transport ReplayableNetwork::transport()
{
    // The transport captures this object, which must therefore outlive whoever holds the
    // transport.
    return [this](const std::string& url, std::function<void(HttpResponse)> onFinished) {
        const int delay = m_chance.between(0, slow ? SLOW_DELAY_FRAMES : USUAL_DELAY_FRAMES);
        m_requests.emplace(m_frame + delay, Request{url, std::move(onFinished)});
    };
}

void ReplayableNetwork::deliverDueAnswers()
{
    ++m_frame;
    while (!m_requests.empty() && m_requests.begin()->first <= m_frame) {
        // The entry leaves the map before its callback runs, so the callback may send a new
        // request. One with no delay is answered in this same loop.
        const Request request = std::move(m_requests.extract(m_requests.begin()).mapped());
        HttpResponse response = slow && m_chance.oneIn(4) ? HttpResponse{.error = "timed out"} : fetch(request.url);
        if (mutating && m_chance.oneIn(2))
            response.body = Mutation::ofAnything(std::move(response.body), m_chance);
        request.onFinished(std::move(response));
    }
}

HttpResponse ReplayableNetwork::fetch(const std::string& url) const
{
    const std::string address = m_service.serviceAddress();
    const std::string origin = address.substr(0, address.rfind('/'));
    // The slash matters: without it, an origin ending in port 80 would also match port 8080.
    if (!url.starts_with(origin + '/'))
        return {.error = "no such host"};
    // Answered without the service, yet still subject to the delays, timeouts and mutations above.
    if (url.ends_with("/config.cfg"))
        return {.succeeded = true, .status = 200, .body = configuration.text()};

    httplib::Client client(origin);
    // The path goes out just as the game wrote it, so the service sees the game's own escaping.
    client.set_url_encode(false);
    const httplib::Result result = client.Get(url.substr(origin.size()));
    if (!result)
        return {.error = "the connection was lost"};
    return {.succeeded = result->status == 200, .status = result->status, .body = result->body};
}
