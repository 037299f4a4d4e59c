/*
 * Runs an httplib server on its own thread and answers GET requests from a map that tests fill.
 * The constructor binds a port, starts the thread and returns once the server runs; the destructor
 * stops the server before it joins. Requests arrive on the server's threads while a test calls
 * from its own, so one mutex guards both the answers and the request log.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <thread>

struct LoopbackServer::State {
    struct Answer {
        std::string body;
        int status = 404;
    };

    void serve(const httplib::Request& request, httplib::Response& response)
    {
        // Held until the response is filled, because answer() could otherwise overwrite the entry
        // while it is being read.
        const std::scoped_lock lock(mutex);
        requests.push_back({request.path, {request.params.begin(), request.params.end()}});
        // A path without an answer gets a default entry here, with an empty body and status 404.
        const Answer& answer = answers[request.path];
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : m_state(std::make_unique<State>())
{
    httplib::Server& server = m_state->server;
    server.set_keep_alive_max_count(1); // An idle connection would hold up stop().
    server.Get(".*", std::bind_front(&State::serve, m_state.get()));
    m_state->port = server.bind_to_any_port("127.0.0.1");
    if (m_state->port < 0)
        throw std::runtime_error("No loopback port is free");

    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() has no effect on a server that isn't running yet, so a destructor that came too early
    // would hang in join().
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    m_state->server.stop();
    m_state->thread.join();
}

std::string LoopbackServer::address() const
{
    return "http://127.0.0.1:" + std::to_string(m_state->port);
}

void LoopbackServer::answer(const std::string& path, std::string body, int status)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->answers[path] = {std::move(body), status};
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::requestsTo(const std::string& path) const
{
    std::vector<Request> found = requests();
    std::erase_if(found, [&path](const Request& request) { return request.path != path; });
    return found;
}
