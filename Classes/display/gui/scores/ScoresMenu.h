#pragma once

#include "display/gui/GameScene.h"
#include "social/ScoreData.h"

#include <array>
#include <optional>
#include <vector>

class AnimatedNode;
class ScoreTable;
namespace engine {
class Label;
class MenuItem;
} // namespace engine

/// The leaderboards: one table at a time on a paper scroll, chosen by three tabs and a daily/overall toggle.
/// The scroll rolls up while the social manager fetches a table and unrolls when that has handed it over.
class ScoresMenu : public GameScene {
public:
    static inline ScoresMenu* instance = nullptr;

    ScoresMenu();
    ~ScoresMenu() override;

    void show() override;
    void hide() override;
    void update(float dt) override;
    void onBackPress(engine::Key key) override;

    /// Makes this a full screen outside a run, and a screen over the level during one.
    void updateSlot();

    void loadFriendsScores() { selectTab(Tab::Friends); }
    /// The list is drawn in the next frame.
    void prepareToRenderScores(const std::vector<ScoreData>& list) { m_pendingList = list; }
    [[nodiscard]] bool isShowingDaily() const { return m_daily; }

private:
    enum class Tab { Local, World, Friends };

    void addPodium();
    void buildScroll();
    void buildButtons();

    void selectTab(Tab tab);
    void changeTimeType();
    void loadScores();
    void updateHeadersAndIcons();
    void onBackPressCallback();

    void renderScores(std::vector<ScoreData> list);
    void updateTabs(float dt);

    Tab m_tab = Tab::World;
    bool m_daily = true;
    std::optional<std::vector<ScoreData>> m_pendingList;

    AnimatedNode* m_scroll = nullptr;
    engine::Label* m_header = nullptr;
    engine::Label* m_toggleCaption = nullptr;
    std::array<engine::MenuItem*, 3> m_tabButtons{};
    engine::Node* m_spinner = nullptr;
    ScoreTable* m_table = nullptr;
};
