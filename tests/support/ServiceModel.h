#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

/// The data and rules of a web service for the game, written from docs/web-protocol.md and sharing no code with the
/// client: it computes signatures with another library and parses nothing with the game's helpers.
struct ServiceModel {
    using Parameters = std::map<std::string, std::string>;

    struct Player {
        std::string name;
        std::string login = "*";
        std::string country;
        int best = 0;
        int dailyBest = 0;
        int character = 1;
        bool online = false;
        int coins = 0;
        int crystals = 0;
        int tokens = 0;
    };

    struct Notification {
        std::string receiver;
        std::string sender;
        int type = 0;
        int score = 0;
        int beatenScore = 0;
    };

    struct Bonus {
        std::string receiver;
        std::string sender;
        std::string realSender;
        int percent = 0;
        int type = 0;
        bool seen = false;
        int secondsLeft = 2 * 60 * 60;
    };

    std::map<std::string, Player> players;
    std::vector<Notification> notifications;
    std::vector<Bonus> bonuses;

    std::set<std::string> servedEndpoints;
    /// These answer with the service's error page, whatever the behaviour.
    std::set<std::string> failingEndpoints;
    /// The endpoints that were sent a wrong signature, or lacked a parameter.
    std::vector<std::string> refusals;

    /// The answer's body; nothing for a request that is refused or an endpoint that does not exist.
    [[nodiscard]] std::optional<std::string> serve(const std::string& endpoint, const Parameters& parameters);
};
