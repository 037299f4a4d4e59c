#pragma once

#include "display/gui/GameScene.h"
#include "utils/Season.h"

#include <deque>
#include <memory>
#include <vector>

class Achievement;
class AchievementGroup;
class AchievementList;

/// The achievements screen, and the owner of the achievements themselves: it keeps them up to date and saves which
/// were collected. On opening it presents, one after the other, those achieved since the last visit.
class AchievementMenu final : public GameScene {
public:
    static inline AchievementMenu* instance = nullptr;

    AchievementMenu();
    ~AchievementMenu() override;

    void show() override;
    void hide() override;
    void update(float dt) override;
    void onBackPress(engine::Key key) override;
    void close();

    /// Group by group, levels ascending.
    [[nodiscard]] const std::vector<std::unique_ptr<Achievement>>& getAchievements() const { return m_achievements; }
    void updateAchievements(float dt);
    [[nodiscard]] int getWaitingForCollectAchievements() const;
    [[nodiscard]] int getAmountOfAchievedAchievements() const;
    /// Whether enough of a season's items have been collected.
    [[nodiscard]] bool hasCompletedCollectablesAchievement(Season season) const;
    [[nodiscard]] bool hasCompletedAllCollectablesAchievement() const;
    /// True until the first update has found out what was achieved before this start.
    [[nodiscard]] bool isLoading() const { return m_loading; }

    void save() const;
    void load();

    /// The nearest position of the list that keeps it on the screen.
    [[nodiscard]] float limitPanelPos(float y) const;
    /// The position of the list that has a group in the middle, and how far that group is from there now.
    [[nodiscard]] float getCenterPos(const AchievementGroup& group, float& offset) const;
    void centerOnAchievement(AchievementGroup* group);

private:
    void createGroups();
    void listenToTouches();
    void setCentredGroup(AchievementGroup* group);
    void report(const char* name, const char* action) const;

    void tryPlayAnimations();
    void playNextAnimation();
    void stopTweenAfterCentering();
    void skipCurrentAnimation();
    void fastSkipAnimation();

    std::vector<std::unique_ptr<Achievement>> m_achievements;
    AchievementList* m_list = nullptr;
    bool m_loading = true;

    std::deque<Achievement*> m_presentationQueue;
    Achievement* m_presented = nullptr;
    AchievementGroup* m_centredGroup = nullptr;
    bool m_presenting = false;
    float m_presentationTimer = 0;
};
