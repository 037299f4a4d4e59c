#pragma once

#include "display/gui/result/LeaderboardWindow.h"
#include "engine/scene/Node.h"

class Avatar;
namespace engine {
class Label;
}

/// One row of the mini leaderboard: place, picture and score. It starts where the person stood before the run and
/// makes its way to the new place, popping the numbers that have changed.
class ResultLeaderboardIcon : public engine::Node {
public:
    [[nodiscard]] static ResultLeaderboardIcon* create(const LeaderboardMove& move)
    {
        return engine::make<ResultLeaderboardIcon>(move);
    }

    explicit ResultLeaderboardIcon(const LeaderboardMove& move);

    void update(float dt) override;

    [[nodiscard]] bool isPlayer() const { return m_isPlayer; }
    /// The tag behind the row. It belongs under the board's own picture, so the board adds it.
    [[nodiscard]] engine::Node* getBackground() const { return m_background.get(); }

private:
    struct PoppingNumber {
        engine::Label* label = nullptr;
        float scale = 1.f;
        float pop = 1.f;
    };

    void buildLabels(const ScoreData& shown);
    void buildBackground(bool hasScore);
    /// Each returns when the row arrives, in milliseconds from now.
    float travel(float endY);
    float slide(int startIndex, float endY, bool gone);
    void popTo(PoppingNumber& number, int value, float delayMs);

    bool m_isPlayer = false;
    Avatar* m_avatar = nullptr;
    PoppingNumber m_place;
    PoppingNumber m_score;
    engine::Ref<engine::Node> m_background;

    float m_y = 0.f;
    float m_alpha = 1.f;
    float m_avatarFactor = 1.f;
};
