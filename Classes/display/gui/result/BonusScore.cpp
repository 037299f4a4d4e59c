/*
 * Plays the adding of a bonus to a score as a row of timed stages. update() counts m_stageTimer
 * down and showNextBonusLabelStage() moves on from Start through Percent, Points and Added to
 * Gone. The tweens change plain numbers, which update() then copies onto the labels and the strip.
 */
#include "display/gui/result/BonusScore.h"

#include "display/gui/Widgets.h"
#include "display/gui/result/ResultStyle.h"
#include "social/SocialManager.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

constexpr float FIRST_STAGE_SECONDS = 0.35f;
constexpr float STAGE_SECONDS = 0.65f;
constexpr float BONUS_POP = 1.8f;
constexpr float SCORE_SCALE = 0.96f;
constexpr float BONUS_GAP = 40.f;
constexpr Size PLATE_SIZE{610, 100};
constexpr Color OUTLINE{24, 88, 2};

} // namespace

BonusScore::BonusScore(int score, int bonusPercent, std::function<void()> onNewBest)
    : m_onNewBest(std::move(onNewBest)),
      m_stage(bonusPercent > 0 ? Stage::Start : Stage::Added),
      m_bonus(bonusPercent),
      m_stageTimer(FIRST_STAGE_SECONDS)
{
    setCascadeOpacity(true);
    widgets::place(this, {.scale = 0.8f, .position = {0, -205}});
    setVisible(bonusPercent > 0);

    // The plate covers the score that is written on the picture itself.
    TintSprite* plate = addChild(widgets::tintSprite("shop line lock.png"));
    widgets::stretch(*plate, PLATE_SIZE);
    plate->setBrightness(1);
    widgets::LabelStyle style{.font = 2, .outlined = true, .color = ResultStyle::GREEN, .outline = OUTLINE};
    m_scoreLabel = addChild(widgets::label("", style));
    style.align = TextAlign::Left;
    style.anchor = Vec2{0, 0.5f};
    m_bonusLabel = addChild(widgets::label("+" + std::to_string(bonusPercent) + "%", style));
    setCurrentScore(score);
}

void BonusScore::update(float dt)
{
    if (isVisible() && m_stage != Stage::Gone) {
        m_stageTimer -= dt;
        if (m_stageTimer <= 0)
            showNextBonusLabelStage();
    }
    setOpacity(m_alpha * 255);
    m_scoreLabel->setScale(SCORE_SCALE, m_scorePop * SCORE_SCALE);
    m_bonusLabel->setOpacity(m_bonusAlpha * 255);
    m_bonusLabel->setScaleY(m_bonusPop);
}

void BonusScore::showNextBonusLabelStage()
{
    m_stageTimer = STAGE_SECONDS;
    tweener().killTweensOf(m_bonusLabel);
    switch (m_stage) {
    case Stage::Start:
        m_stage = Stage::Percent;
        m_bonusPop = BONUS_POP;
        animate(m_bonusLabel, 200, Ease::CubicOut).to(m_bonusAlpha, 1.f).to(m_bonusPop, 1.f);
        break;
    case Stage::Percent:
        m_stage = Stage::Points;
        m_bonusPop = BONUS_POP;
        animate(m_bonusLabel, 200, Ease::CubicInOut).to(m_bonusPop, 1.f);
        // Turns the percentage into points, rounded to nearest: 1250 at 15% gives 18800 / 100 =
        // 188. The product is taken in long long, as 20,000,000 times 150 would overflow an int.
        m_bonus = static_cast<int>((static_cast<long long>(m_score) * m_bonus + 50) / 100);
        m_bonusLabel->setText("+" + std::to_string(m_bonus));
        break;
    case Stage::Points:
        m_stage = Stage::Added;
        setCurrentScore(m_score + m_bonus);
        // The total stays for 0.78 seconds before the fade.
        m_stageTimer *= 1.2f;
        break;
    case Stage::Added:
    case Stage::Gone:
        m_stage = Stage::Gone;
        animate(this, 450, Ease::CubicInOut).to(m_alpha, 0.f);
        break;
    }
}

void BonusScore::setCurrentScore(int score)
{
    m_score = score;
    m_scoreLabel->setText("Score: " + std::to_string(score));
    // Must precede the measuring below, since the bonus label is placed by the scaled width and
    // update() sets the scale only later.
    m_scoreLabel->setScaleX(SCORE_SCALE);
    m_bonusLabel->setPositionX(m_scoreLabel->getBoundingBox().right() + BONUS_GAP);

    tweener().killTweensOf(m_scoreLabel);
    m_scorePop = 1.5f;
    animate(m_scoreLabel, 400, Ease::CubicInOut).to(m_scorePop, 1.f);

    // At Stage::Start the bonus is still to come, so the comparison waits for the total. Equalling
    // the best does not count.
    if (m_stage != Stage::Start && score > SocialManager::instance->getBestScore())
        m_onNewBest();
}
