#pragma once

#include "engine/core/Geometry.h"
#include "utils/IUpdatable.h"

#include <string>

class AchievementGroup;

/// One level of a lifetime goal. It achieves itself when its count reaches its target, and pays crystals or a shop
/// item when the player collects it. Only the collecting is saved; the rest follows from the counts at every start.
class Achievement : public IUpdatable {
public:
    static constexpr int NO_SHOP_ITEM = -1;

    struct Definition {
        std::string title;
        std::string description;
        int target = 1;
        /// The icon's skin in "achievement frames", and the id that analytics know.
        int frameId = 0;
        /// Chooses the crystal reward.
        int levelIndex = 0;
        /// Counts on from the earlier levels' targets instead of from zero.
        bool relative = true;
    };

    explicit Achievement(Definition definition);
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    void update(float dt) override;
    virtual void onConfigChanged() { setReward(); }

    [[nodiscard]] virtual int getTargetCount() const { return m_definition.target; }
    [[nodiscard]] virtual int getCurrentCount() const = 0;
    [[nodiscard]] virtual bool needProgressText() const { return true; }
    /// The item type that is given, as a hat and as a hand-held item, in place of crystals.
    [[nodiscard]] virtual int getShopItem() const { return NO_SHOP_ITEM; }
    [[nodiscard]] virtual engine::Vec2 getShopItemShift() const { return {}; }
    [[nodiscard]] virtual float getShopItemScale() const { return 1; }

    [[nodiscard]] float getProgress() const;
    [[nodiscard]] std::string getProgressText() const;
    [[nodiscard]] bool needAchieve() const;
    void achieve();
    /// Marks it collected, and pays the reward when `give` is set.
    void collect(bool give);
    /// Centres the achievements screen on this achievement's cell.
    void onCellPress();

    [[nodiscard]] const std::string& getTitle() const { return m_definition.title; }
    [[nodiscard]] const std::string& getDescription() const { return m_definition.description; }
    [[nodiscard]] int getFrameId() const { return m_definition.frameId; }
    [[nodiscard]] int getReward() const { return m_reward; }
    [[nodiscard]] bool isAchieved() const { return m_achieved; }
    [[nodiscard]] bool isCollected() const { return m_collected; }
    /// Achieved, and the achievements screen has yet to present it.
    [[nodiscard]] bool isNew() const { return m_new; }
    void clearNew() { m_new = false; }

    /// Ties it to the cell that shows it and to the level before it, if there is one.
    void link(AchievementGroup& group, const Achievement* previous);
    [[nodiscard]] AchievementGroup* getGroup() const { return m_group; }

private:
    void setReward();
    [[nodiscard]] int countTowardTarget() const;
    void payCrystals();
    void payShopItem() const;
    void report(const char* name, const char* action) const;

    Definition m_definition;
    AchievementGroup* m_group = nullptr;
    const Achievement* m_previous = nullptr;
    int m_reward = 0;
    bool m_achieved = false;
    bool m_collected = false;
    bool m_new = false;
};
