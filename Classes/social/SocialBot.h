#pragma once

#include "social/DailyScoreData.h"
#include "social/bots/BotState.h"

#include <memory>
#include <string>
#include <vector>

struct BotConfig;

/// A simulated friend: a name, an avatar and scores of its own that follow the player's recent results, so that a
/// player without friends still has rivals. It saves itself under two keys made from its index.
class SocialBot {
public:
    SocialBot(int index, const BotConfig& config);
    ~SocialBot();

    /// Hands the notifications restored from the save to the overlay, once that exists.
    void update(float dt);
    /// May post a new score; saves either way.
    void tryMakeScore();
    void save();

    [[nodiscard]] const std::string& getId() const { return m_id; }
    [[nodiscard]] const std::string& getName() const;
    /// The name of a sprite frame.
    [[nodiscard]] const std::string& getAvatar() const;

    [[nodiscard]] int getBestScore() const { return m_state.bestScore; }
    [[nodiscard]] int getBestSheep() const { return m_state.bestCharacter; }
    /// -1 when it has no score from the last day.
    [[nodiscard]] int getBestDailyScore();
    [[nodiscard]] int getBestDailySheep();

    [[nodiscard]] bool isActive() const;
    [[nodiscard]] bool isWaitingForRemoval() const { return m_state.removalLaunch > 0; }
    void scheduleRemoval(int launch);

    /// Simulated friends grant no bonus.
    [[nodiscard]] int getPlayerBonus() const { return 0; }
    /// Does nothing: they take none either.
    void addBonus(int /*value*/) {}

private:
    void load();
    void postScore(int score);

    int m_index;
    std::string m_id;
    std::unique_ptr<BotConfig> m_config;
    BotState m_state;
    std::vector<DailyScoreData> m_dailyScores;
};
