#pragma once

#include "support/ServiceModel.h"

#include <functional>
#include <memory>

/// The game's web service and a social network, with state, on a real loopback port. The network knows one person who
/// can log in, that person's friends, and a picture for everybody. The service can be made to misbehave.
class StandInService {
public:
    static constexpr const char* PLAYER_ID = "1001";

    enum class Behaviour {
        Normal,
        Down,      ///< Drops the connection.
        Slow,      ///< Holds every answer until the behaviour changes.
        Garbage,   ///< Random bytes, rich in separators and digits, with status 200.
        Overflow,  ///< Every number of the true answer, made too long for any integer.
        Truncated, ///< The first half of the true answer, with status 200.
        ProxyPage, ///< A page with none of the known phrases, with status 502.
        ErrorPage, ///< The service's own error page, with status 200.
    };

    /// The social network's side.
    struct Network {
        std::string playerName = "Robin Wood";
        std::string playerFirstName = "Robin";
        std::vector<std::string> friends;
        /// What a download gives in place of that id's portrait.
        std::map<std::string, std::string> pictures;
        /// The path of every graph request and download, with the parameters of each.
        std::vector<std::pair<std::string, ServiceModel::Parameters>> requests;
    };

    StandInService();
    ~StandInService();

    [[nodiscard]] std::string serviceAddress() const;
    [[nodiscard]] std::string networkAddress() const;

    void behave(Behaviour behaviour);
    /// Answers every request to the service with a redirect to the same path and query at another address.
    void redirectTo(const std::string& address);
    /// Adds somebody who is registered with the service and a friend on the network.
    void addFriend(const std::string& id, const ServiceModel::Player& player);

    /// The server's threads keep off the state while the change runs.
    void edit(const std::function<void(ServiceModel&)>& change);
    void editNetwork(const std::function<void(Network&)>& change);
    /// Copies of the state as it is now.
    [[nodiscard]] ServiceModel model() const;
    [[nodiscard]] Network network() const;

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};
