#pragma once

#include "engine/scene/Node.h"
#include "social/ScoreData.h"

#include <vector>

class ResultLeaderboardIcon;

/// The small leaderboard beside the result photo: five friends around the player as they stood before the run,
/// sliding into the places they have after it. The result screen steps it.
class ResultLeaderboard : public engine::Node {
public:
    static inline ResultLeaderboard* instance = nullptr;

    [[nodiscard]] static ResultLeaderboard* create(const std::vector<ScoreData>& before,
                                                   const std::vector<ScoreData>& after)
    {
        return engine::make<ResultLeaderboard>(before, after);
    }

    ResultLeaderboard(const std::vector<ScoreData>& before, const std::vector<ScoreData>& after);
    ~ResultLeaderboard() override;

    void update(float dt) override;

    /// The player's place among friends after the run; 0 when the list lacks the player.
    [[nodiscard]] int getPlayerPosition() const { return m_playerPosition; }
    /// The y of a row by its index in the window.
    [[nodiscard]] static float getPosByLocalRating(int index);

private:
    /// Opens the scores screen.
    static void loadHelp();

    std::vector<ResultLeaderboardIcon*> m_rows;
    engine::Node* m_helpMenu = nullptr;
    int m_playerPosition = 0;
    float m_x = 0.f;
};
