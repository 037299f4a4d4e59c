#pragma once

#include "social/ScoreData.h"
#include "social/web/WebService.h"

#include <optional>
#include <vector>

class AvatarDownloads;
class BotRoster;
class FriendExchange;
class FriendList;
class NetworkLogin;

/// Scores on their way out and leaderboards on their way in. Without a login, or when the service fails, the screens
/// still get their answer: a list of the player alone, which the simulated friends then fill.
class Leaderboards {
public:
    struct Colleagues {
        WebService& service;
        const NetworkLogin& login;
        const FriendList& friends;
        FriendExchange& exchange;
        BotRoster& bots;
        AvatarDownloads& avatars;
    };

    explicit Leaderboards(Colleagues colleagues) : m_with(colleagues) {}

    void submitScore(int score, int character);
    void loadScores(BoardChoice board);
    void getPlayerCountryPosition();

private:
    void sendScoreOnServer(int score, int character);
    void parseScores(const std::string& text);
    [[nodiscard]] std::optional<ScoreData> ownEntry(const std::string& playerId) const;

    Colleagues m_with;
    int m_lastTag = 0;
    int m_newestBoardTag = 0; ///< Answers to older requests are dropped.
    bool m_overallBoard = false;
    bool m_positionPending = false;
};
