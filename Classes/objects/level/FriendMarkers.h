#pragma once

#include <string>
#include <vector>

class LevelScene;

/// A score to pass.
struct FriendScoreData {
    std::string name;
    int score = 0;
    std::string avatar; ///< A sprite frame or a file.
};

/// The best scores of the player's friends, and the player's own, that this run has yet to pass. A marker rises
/// through the shaft for each one that it does.
class FriendMarkers {
public:
    explicit FriendMarkers(LevelScene& level) : m_level(level) {}

    void gatherScores();
    void update(float step) { m_cooldown -= step; }
    /// Shows at most one marker.
    void onExpAdded(int score);

private:
    LevelScene& m_level;
    std::vector<FriendScoreData> m_friendScores;
    float m_cooldown = 0;
};
