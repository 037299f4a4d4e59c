/*
 * Runs the HTTP client against real servers on the loopback interface. A server's handlers answer
 * on its own threads, while the client's answers come back as work posted to the scheduler, which
 * the test's thread has to run. fetch() wraps that into a blocking call: it starts a request,
 * pumps the scheduler until the answer arrives and checks that it came on the calling thread.
 * Tests that need a request to stay open call the client directly and use the route that blocks
 * until teardown.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Scheduler.h"
#include "engine/net/Query.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

using namespace engine;
using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

namespace {

/// Runs a server on a free loopback port for as long as it lives.
class Listening {
public:
    explicit Listening(httplib::Server& server) : m_server(server), m_port(server.bind_to_any_port("127.0.0.1"))
    {
        m_thread = std::jthread([&server] { server.listen_after_bind(); });
        // Returning only once the server runs means that url() can be fetched at once, and that
        // the destructor stops a server which is really listening.
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Stopping makes listen_after_bind() return; the thread member then joins. Without it that
    // join would wait for ever. The server is only borrowed and must outlive this object.
    ~Listening() { m_server.stop(); }

    std::string url(const std::string& path, const std::string& scheme = "http") const
    {
        return scheme + "://127.0.0.1:" + std::to_string(m_port) + path;
    }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest()
    {
        setenv("no_proxy", "*", 1);
        server.Get("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("text"); });
        server.Get("/redirect", [](const Request& in, Response& out) { out.set_redirect(in.get_param_value("to")); });
        server.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server.Get("/bytes", [](const Request& in, Response& out) {
            out.set_content(std::string(std::stoul(in.get_param_value("count")), 'x'), "image/png");
        });
        server.Get("/slow", [this](const Request&, Response&) {
            slowArrived = true;
            released.wait();
        });
        // The server starts after its routes are registered, so no handler is added while requests
        // are being served.
        site.emplace(server);
    }
    // Frees a handler still waiting in the slow route. This has to happen before the members go,
    // because shutting down the server waits for its handlers.
    ~HttpClientTest() override { release.set_value(); }

    void waitUntil(const std::function<bool()>& condition)
    {
        const auto limit = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            // A failed ASSERT leaves only this function, so callers carry on with the condition
            // unmet. In fetch() the value() call then throws on the empty answer, which ends the
            // test.
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(1ms);
            scheduler.runPostedWork();
        }
    }

    HttpResponse fetch(const std::string& url, Redirects redirects = Redirects::SameOrigin)
    {
        std::optional<HttpResponse> answer;
        client->get({url, "the tag", redirects},
                    [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
                        EXPECT_EQ(std::this_thread::get_id(), caller);
                        answer = response;
                    });
        // The answer may come no earlier than the next run of posted work, so a caller can finish
        // its own set-up after get() returns.
        EXPECT_FALSE(answer) << "answered from inside get()";
        waitUntil([&] { return answer.has_value(); });
        EXPECT_EQ(answer.value().tag, "the tag");
        return answer.value();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::atomic<bool> slowArrived = false;
    httplib::Server server;
    std::optional<Listening> site;
    Scheduler scheduler;
    // Declared last and so destroyed first, while the scheduler it was given still exists. Being
    // optional, it can also be destroyed in the middle of a test.
    std::optional<HttpClient> client{std::in_place, scheduler};
};

TEST_F(HttpClientTest, FollowsRedirectsAndDeliversEveryByte)
{
    const HttpResponse answer = fetch(site->url("/redirect?to=/echo%3Ftext%3Dbaa"));
    EXPECT_TRUE(answer.succeeded);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "baa");
    EXPECT_EQ(fetch(site->url("/echo?text=a%00b")).body, std::string("a\0b", 3));
    EXPECT_EQ(client->getPendingCount(), 0);
}

TEST_F(HttpClientTest, ARedirectLeavesTheSiteOnlyWhereTheRequestAllowsIt)
{
    httplib::Server other;
    other.set_keep_alive_max_count(1); // An idle connection would hold up stop().
    std::atomic<int> reached = 0;
    other.Get("/echo", [&](const Request& in, Response& out) {
        ++reached;
        out.body = in.get_param_value("text");
    });
    // The two servers differ in nothing but their port, which is enough to make them different
    // sites. Declared after the server and the counter, this one stops before either goes away.
    const Listening elsewhere(other);
    const std::string away = site->url("/redirect?" + encodeQuery({{"to", elsewhere.url("/echo?text=signed")}}));

    const HttpResponse refused = fetch(away);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.status, 302);
    EXPECT_EQ(refused.body, "");
    EXPECT_THAT(refused.error, HasSubstr("another site"));
    EXPECT_EQ(reached, 0);

    EXPECT_EQ(fetch(away, Redirects::AnyWebAddress).body, "signed");
    EXPECT_EQ(reached, 1);
}

TEST(RedirectsTest, AnOriginIsItsSchemeHostAndPort)
{
    const std::string from = "http://Service.example/get_player_info?playerId=1";
    // Host and scheme compare without regard to case, and a written port 80 equals the default of
    // http. In the entry with an @, the text before it is user information, so the host is the
    // other one.
    const std::vector<std::pair<std::string, bool>> sameOrigin = {
        {"http://service.example/elsewhere?x=1", true},
        {"HTTP://SERVICE.EXAMPLE:80/", true},
        {"http://service.example:8080/", false},
        {"https://service.example/", false},
        {"http://other.example/", false},
        {"http://service.example.other.example/", false},
        {"http://service.example@other.example/", false},
        {"file:///etc/passwd", false},
        {"/relative", false},
    };
    for (const auto& [to, allowed] : sameOrigin)
        EXPECT_EQ(mayRedirect(Redirects::SameOrigin, from, to), allowed) << to;

    for (const auto& [to, allowed] : {std::pair{"https://pictures.example/1.jpg", true},
                                      {"ftp://service.example/", false},
                                      {"file:///etc/passwd", false}})
        EXPECT_EQ(mayRedirect(Redirects::AnyWebAddress, from, to), allowed) << to;
}

TEST_F(HttpClientTest, FailuresAreAnsweredAsFailures)
{
    httplib::Server gone;
    // The temporary stops its server at the end of this statement, which leaves a port that nobody
    // listens on.
    const std::string refused = Listening(gone).url("/");
    // The status is the last one a server sent, or 0 if no server answered. The loop therefore
    // ends as 302 once the client gives up, as does the redirect to a file. The substr() entry
    // cuts off the 7 characters of the scheme, as std::size also counts the terminating null.
    const std::vector<std::pair<std::string, int>> statusOf = {
        {site->url("/absent"), 404},
        {refused, 0},
        {"", 0},
        {"/config/config.cfg", 0},
        {"file:///etc/passwd", 0},
        {site->url("/echo").substr(std::size("http://") - 1), 0},
        {site->url("/redirect?to=file:///etc/passwd"), 302},
        {site->url("/loop"), 302},
    };
    for (const auto& [url, status] : statusOf) {
        const HttpResponse answer = fetch(url);
        EXPECT_FALSE(answer.succeeded) << url;
        EXPECT_EQ(answer.status, status) << url;
        EXPECT_EQ(answer.body, "") << url;
        EXPECT_NE(answer.error, "") << url;
    }
}

TEST_F(HttpClientTest, AnOversizedAnswerFails)
{
    const std::size_t limit = HttpClient::MAX_BODY_BYTES;
    EXPECT_EQ(fetch(site->url("/bytes?count=" + std::to_string(limit))).body.size(), limit);

    const HttpResponse answer = fetch(site->url("/bytes?count=" + std::to_string(limit + 1)));
    EXPECT_FALSE(answer.succeeded);
    EXPECT_TRUE(answer.body.empty());
}

TEST_F(HttpClientTest, ASilentServerRunsIntoTheTimeOut)
{
    client->setReadTimeout(100ms);
    const HttpResponse answer = fetch(site->url("/slow"));
    EXPECT_FALSE(answer.succeeded);
    EXPECT_THAT(answer.error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, ASlowRequestHoldsUpNeitherTheOthersNorQuitting)
{
    // An hour is far beyond the test's own limit of 30 seconds, so a time-out cannot be what ends
    // the slow request.
    client->setReadTimeout(1h);
    client->get({site->url("/slow")}, [](const HttpResponse&) { FAIL() << "the server has not answered"; });
    waitUntil([&] { return slowArrived.load(); });
    EXPECT_EQ(fetch(site->url("/echo?text=quick")).body, "quick");
    EXPECT_EQ(client->getPendingCount(), 1);

    // This request fails at once or soon, but the client is gone before posted work runs again.
    // Neither callback may be called after that, and reset() has to return while the server still
    // holds the slow request.
    client->get({""}, [](const HttpResponse&) { FAIL() << "the client is gone"; });
    client.reset();
    scheduler.runPostedWork();
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor)
{
    const TemporaryFolder folder;
    const std::string command =
        "cd '" + folder.path().string() +
        "' && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1"
        " -keyout key.pem -out cert.pem 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer impostor((folder.path() / "cert.pem").c_str(), (folder.path() / "key.pem").c_str());
    impostor.Get("/", [](const Request&, Response& out) { out.body = "trust me"; });
    ASSERT_TRUE(impostor.is_valid());

    // The certificate is signed with its own key, so no known authority stands behind it. The
    // temporary server lives to the end of the full expression and thus through the whole fetch.
    const HttpResponse answer = fetch(Listening(impostor).url("/", "https"));
    EXPECT_FALSE(answer.succeeded);
    EXPECT_THAT(answer.error, HasSubstr("certificate"));
}

} // namespace
