#pragma once

#include "engine/net/Query.h"
#include "social/FriendData.h"
#include "social/SocialNotification.h"

#include <string>
#include <vector>

/// One request to the game's web service. docs/web-protocol.md describes them all.
struct WebRequest {
    std::string path;
    engine::Query query;

    [[nodiscard]] std::string url(const std::string& baseAddress) const;
};

/// The player's balances as the service keeps them.
struct PlayerRecord {
    int coins = 0;
    int crystals = 0;
    int tokens = 0;
    bool hasAds = false;
};

/// Which leaderboard is meant.
struct BoardChoice {
    bool country = false;
    bool daily = false;
    bool friends = false;
};

/// The fifteen requests. Those that change data are signed.
namespace WebRequests {

using Friends = std::vector<FriendData>;

/// The signature of `input`, salted with the secret that the service shares.
[[nodiscard]] std::string getHash(const std::string& input);

[[nodiscard]] WebRequest registerPlayer(const std::string& player, const std::string& name, const std::string& country);
[[nodiscard]] WebRequest getLogin(const std::string& player);
[[nodiscard]] WebRequest setLogin(const std::string& player, const std::string& login);
[[nodiscard]] WebRequest updatePlayerInfo(const std::string& player, const PlayerRecord& record);
[[nodiscard]] WebRequest getPlayerInfo(const std::string& player);

[[nodiscard]] WebRequest getFriendsScores(const std::string& player, const Friends& friends);
[[nodiscard]] WebRequest getFriendsOnline(const std::string& player, const Friends& friends);

[[nodiscard]] WebRequest submit(const std::string& player, int score, int character);
[[nodiscard]] WebRequest getLeaderboard(const std::string& player, BoardChoice board, const std::string& country,
                                        const Friends& friends);
[[nodiscard]] WebRequest getCountryPosition(const std::string& player, const std::string& country);

[[nodiscard]] WebRequest sendNotifications(const std::string& player, int score, const Friends& friends);
[[nodiscard]] WebRequest receiveNotifications(const std::string& player);
[[nodiscard]] WebRequest removeNotification(const std::string& player, const SocialNotification& notification);
[[nodiscard]] WebRequest getBonuses(const std::string& player);
[[nodiscard]] WebRequest setBonuses(const std::string& player, const std::string& sender, const std::string& receiver,
                                    int type, int bonus);

/// Whether the service can tell a country by this name.
[[nodiscard]] bool namesCountry(const std::string& country);

} // namespace WebRequests
