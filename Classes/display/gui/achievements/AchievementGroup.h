#pragma once

#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class Achievement;
class AnimatedNode;
class ProgressFill;
class TintAnimatedNode;

/// One cell of the achievements screen. Of the levels of one goal it shows the first that is not collected: its icon,
/// its progress or its Collect button, and its reward. Its origin is its top left corner.
class AchievementGroup final : public engine::Node, public IUpdatable {
public:
    static constexpr float HEIGHT = 180;

    static AchievementGroup* create(std::vector<Achievement*> levels);
    explicit AchievementGroup(std::vector<Achievement*> levels);

    void update(float dt) override;

    /// The Collect button.
    void collectAchievement();
    /// Sends crystals off from the reward's icon. They are only for show.
    void flyCrystals(int count);

    [[nodiscard]] Achievement* getMinUncollected() const;
    [[nodiscard]] Achievement* getMaxAchieved() const;
    [[nodiscard]] Achievement& getShownLevel() const;
    [[nodiscard]] bool isCompleted() const { return getMinUncollected() == nullptr; }
    [[nodiscard]] float getIconScreenY() const;

    /// The icon glows while the list is centred on this cell.
    void setCentred(bool centred) { m_centred = centred; }
    /// The next playAchieveAnimation() has something to celebrate.
    void prepareAchieveAnimation() { m_flashPending = true; }
    void playAchieveAnimation();
    void scaleBack();
    /// Brings the icon out of the dark at once, in place of any flash.
    void lightUp();

private:
    void createBackground();
    void createIcon();
    void createPips();
    void createReward();
    void createTexts();
    void updateIcon();
    void updateGlow();
    void updateTexts(const Achievement& level, bool inProgress);

    std::vector<Achievement*> m_levels;
    engine::Sprite* m_glow = nullptr;
    AnimatedNode* m_light = nullptr;
    TintAnimatedNode* m_icon = nullptr;
    std::vector<engine::Sprite*> m_pips;
    engine::Node* m_progressBar = nullptr;
    ProgressFill* m_progressFill = nullptr;
    engine::Node* m_reward = nullptr;
    engine::Node* m_crystal = nullptr;
    engine::Label* m_rewardLabel = nullptr;
    engine::Node* m_collectButton = nullptr;
    engine::Label* m_description = nullptr;
    engine::Label* m_progressLabel = nullptr;
    engine::Label* m_completedLabel = nullptr;

    bool m_flashPending = false;
    bool m_flashRunning = false;
    bool m_centred = false;
    float m_glowAlpha = 0;
    /// The icon's brightness: dark until the goal's first level has been celebrated.
    float m_flash = -1;
    float m_iconScale = 1;
};
