#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {
class Label;
}

/// The strip on the photo that adds the friends bonus to the score before the player's eyes: the percentage appears,
/// turns into points and joins the score, and then the strip fades. Without a bonus it stays hidden.
class BonusScore final : public engine::Node {
public:
    /// `onNewBest` is called when the score that counts beats the saved best, which may be before this returns.
    BonusScore(int score, int bonusPercent, std::function<void()> onNewBest);

    void update(float dt) override;
    [[nodiscard]] int getDisplayedScore() const { return m_score; }

private:
    enum class Stage { Start, Percent, Points, Added, Gone };

    void showNextBonusLabelStage();
    void setCurrentScore(int score);

    std::function<void()> m_onNewBest;
    engine::Label* m_scoreLabel = nullptr;
    engine::Label* m_bonusLabel = nullptr;
    Stage m_stage;
    int m_score = 0;
    int m_bonus; ///< First the percentage, then the points.
    float m_stageTimer;
    float m_alpha = 1.f;
    float m_scorePop = 1.f;
    float m_bonusAlpha = 0.f;
    float m_bonusPop = 1.f;
};
