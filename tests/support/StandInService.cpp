/*
 * Runs an HTTP server on a loopback port, with one handler for the game's service and one for the
 * social network. The service handler first applies the redirect and the current behaviour and
 * asks the ServiceModel only if a true answer is needed; the network handler builds its JSON and
 * pictures itself. The server listens on its own thread and answers from a pool, so the handlers
 * and the methods that change or copy the state all hold one mutex. Shutting down depends on
 * order: held answers are released first, then the server stops, then its thread is joined.
 */
#include "support/StandInService.h"

#include "engine/core/Files.h"
#include "engine/render/Image.h"
#include "support/TemporaryFolder.h"

#include <cjson/cJSON.h>
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <random>
#include <regex>
#include <thread>

using engine::Color;
using httplib::Request;
using httplib::Response;

namespace {

// cJSON adds the quotes and the escapes. It allocates both the value and the printed text, so each
// has its own deleter, and the text is copied into the returned string before it is freed.
std::string quoted(const std::string& text)
{
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> value(cJSON_CreateString(text.c_str()), cJSON_Delete);
    const std::unique_ptr<char, decltype(&cJSON_free)> json(cJSON_PrintUnformatted(value.get()), cJSON_free);
    return json.get();
}

/// A face on a ground whose colour follows from the id, as the bytes of a PNG.
std::string portrait(const std::string& id, int side)
{
    // Seeding from the id gives the same colours for the same id at every call.
    std::minstd_rand chance(std::hash<std::string>()(id));
    // The range is 70 to 239, which avoids the darkest and the brightest values.
    const auto channel = [&] { return static_cast<std::uint8_t>(70 + chance() % 170); };
    engine::Image image({side, side}, Color{channel(), channel(), channel()});

    const auto disc = [&](engine::Vec2 centre, float radius, Color color) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const engine::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
                // Centres and radii are fractions of the side, so the drawing keeps its
                // proportions at any size.
                if ((point / static_cast<float>(side)).distanceTo(centre) < radius)
                    image.at(x, y) = color;
            }
        }
    };
    // This centre lies outside the image, so just the cap from 0.7 onwards shows. Later discs
    // paint over earlier ones: the smaller face leaves a rim of the disc before it, and the eyes
    // must come last.
    disc({0.5f, 1.15f}, 0.45f, {channel(), channel(), channel()});
    disc({0.5f, 0.4f}, 0.28f, {80, 50, 40});
    disc({0.5f, 0.48f}, 0.25f, {240, 200, 165});
    for (const float x : {0.41f, 0.59f})
        disc({x, 0.46f}, 0.03f, Color::BLACK);

    // The bytes pass through a file in a folder that is gone when the function returns. A failed
    // save or read gives an empty string.
    const TemporaryFolder folder;
    const std::string path = folder.path() / "portrait.png";
    return image.save(path) ? engine::readFile(path).value_or("") : "";
}

} // namespace

struct StandInService::Server {
    void serveService(const Request& request, Response& response);
    void serveNetwork(const Request& request, Response& response);
    [[nodiscard]] std::string garbage();

    httplib::Server http;
    // Set before the thread starts and not changed afterwards, so it is read without the mutex.
    std::string address;
    std::thread thread;

    // Guards all the members below it.
    std::mutex mutex;
    std::condition_variable behaviourChanged;
    Behaviour behaviour = Behaviour::Normal;
    std::string redirectAddress;
    ServiceModel model;
    Network network;
    std::minstd_rand chance;
};

void StandInService::Server::serveService(const Request& request, Response& response)
{
    std::unique_lock lock(mutex);
    // Waiting releases the mutex, so behave can get in to end the wait and network requests go on
    // meanwhile. A released request is then answered by the new behaviour.
    behaviourChanged.wait(lock, [this] { return behaviour != Behaviour::Slow; });
    const auto reply = [&](int status, const std::string& body) {
        response.status = status;
        response.set_content(body, "text/plain");
    };

    // A redirect takes precedence over every behaviour but Slow. The target includes the /service
    // path and the query, so the other address needs neither.
    if (!redirectAddress.empty()) {
        response.set_redirect(redirectAddress + request.target);
        return;
    }

    switch (behaviour) {
    case Behaviour::Down:
        // One byte is promised and the provider fails before sending it, so the client sees the
        // connection end early.
        response.set_content_provider(1, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    case Behaviour::Garbage: return reply(200, garbage());
    case Behaviour::ProxyPage: return reply(502, "Bad gateway");
    case Behaviour::ErrorPage: return reply(200, "Internal Server Error");
    default: break;
    }
    // Checked before the model is asked, so a failing endpoint changes no state and is recorded
    // neither as served nor as refused.
    if (model.failingEndpoints.contains(request.matches[1]))
        return reply(200, "Internal Server Error");

    // The model has carried out the request before its answer is spoiled, so a truncated submit
    // still stores the score. "true|120" becomes "true" when truncated; on overflow its 120 is
    // replaced by a number of 23 digits.
    const auto answer = model.serve(request.matches[1], {request.params.begin(), request.params.end()});
    if (!answer)
        reply(404, "404 Not Found");
    else if (behaviour == Behaviour::Truncated)
        reply(200, answer->substr(0, answer->size() / 2));
    else if (behaviour == Behaviour::Overflow)
        reply(200, std::regex_replace(*answer, std::regex("[0-9]+"), "99999999999999999999999"));
    else
        reply(200, *answer);
}

std::string StandInService::Server::garbage()
{
    constexpr std::string_view LIKELY = "##**||||0123456789-";
    std::string bytes = "\x01";
    // Adds 20 to 219 bytes. Two draws in three pick from the likely characters, where repeated
    // separators have better odds, and the rest may give any byte.
    for (std::size_t count = 20 + chance() % 200; count > 0; --count)
        bytes += chance() % 3 != 0 ? LIKELY[chance() % LIKELY.size()] : static_cast<char>(chance());
    return bytes;
}

void StandInService::Server::serveNetwork(const Request& request, Response& response)
{
    const std::scoped_lock lock(mutex);
    const std::string path = request.matches[1];
    // Recorded before the path is examined, so requests that end in 404 are listed too.
    network.requests.emplace_back(path, ServiceModel::Parameters(request.params.begin(), request.params.end()));
    const std::string id = path.substr(0, path.find('/'));

    std::string body;
    if (path == "me") {
        body = R"({"id": )" + ::quoted(PLAYER_ID) + R"(, "name": )" + ::quoted(network.playerName) +
               R"(, "first_name": )" + ::quoted(network.playerFirstName) + "}";
    } else if (path == "me/friends") {
        for (const std::string& each : network.friends)
            body += (body.empty() ? R"({"id": )" : R"(, {"id": )") + ::quoted(each) + "}";
        body = R"({"data": [)" + body + "]}";
    } else if (path == id + "/picture") {
        // The picture request answers with a link back to this server, not with the image. The
        // requested width travels in the link as the side, which the download below reads.
        const std::string url = address + "/network/" + id + "/download?side=" + request.get_param_value("width");
        body = R"({"data": {"url": )" + ::quoted(url) + "}}";
    } else if (path == id + "/download") {
        // A replacement picture is sent as it is, and the side is then not read.
        body = network.pictures.contains(id) ? network.pictures[id]
                                             : portrait(id, std::stoi(request.get_param_value("side")));
    } else {
        response.status = 404;
    }
    response.set_content(body, "application/octet-stream");
}

StandInService::StandInService() : m_server(std::make_unique<Server>())
{
    Server& server = *m_server;
    // Each held answer keeps a thread, and an idle connection would too.
    server.http.new_task_queue = [] { return new httplib::ThreadPool(16); };
    server.http.set_keep_alive_max_count(1);
    server.http.set_tcp_nodelay(true);
    server.http.Get("/service/(.*)", std::bind_front(&Server::serveService, &server));
    server.http.Get("/network/(.*)", std::bind_front(&Server::serveNetwork, &server));
    // Binding before the thread starts lets the system choose a free port and completes the
    // address before any handler can use it.
    server.address = "http://127.0.0.1:" + std::to_string(server.http.bind_to_any_port("127.0.0.1"));
    server.thread = std::thread([&server] { server.http.listen_after_bind(); });
    // Once the constructor returns, the server is accepting requests.
    while (!server.http.is_running())
        std::this_thread::yield();
}

StandInService::~StandInService()
{
    // Handlers held by Slow must be let go first, or the server's thread would wait for them and
    // the join would not return.
    behave(Behaviour::Down);
    m_server->http.stop();
    m_server->thread.join();
}

std::string StandInService::serviceAddress() const
{
    return m_server->address + "/service";
}

std::string StandInService::networkAddress() const
{
    return m_server->address + "/network";
}

void StandInService::behave(Behaviour behaviour)
{
    const std::scoped_lock lock(m_server->mutex);
    m_server->behaviour = behaviour;
    m_server->behaviourChanged.notify_all();
}

void StandInService::redirectTo(const std::string& address)
{
    const std::scoped_lock lock(m_server->mutex);
    // An empty address turns the redirect off again.
    m_server->redirectAddress = address;
}

void StandInService::addFriend(const std::string& id, const ServiceModel::Player& player)
{
    const std::scoped_lock lock(m_server->mutex);
    // A player with this id is replaced, but the id joins the friends list at every call, so
    // adding somebody twice lists them twice.
    m_server->model.players[id] = player;
    m_server->network.friends.push_back(id);
}

void StandInService::edit(const std::function<void(ServiceModel&)>& change)
{
    const std::scoped_lock lock(m_server->mutex);
    // The change runs with the mutex held, and the mutex is not recursive, so it must not call
    // other methods of this class that lock it.
    change(m_server->model);
}

void StandInService::editNetwork(const std::function<void(Network&)>& change)
{
    const std::scoped_lock lock(m_server->mutex);
    change(m_server->network);
}

ServiceModel StandInService::model() const
{
    const std::scoped_lock lock(m_server->mutex);
    // The copy is complete before the lock is released.
    return m_server->model;
}

StandInService::Network StandInService::network() const
{
    const std::scoped_lock lock(m_server->mutex);
    return m_server->network;
}
