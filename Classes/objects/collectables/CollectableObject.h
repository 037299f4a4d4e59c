#pragma once

#include "objects/GameObject.h"
#include "objects/character/SheepSwipeDirection.h"
#include "objects/collectables/CollectableType.h"
#include "utils/Season.h"

#include <optional>
#include <string>

/// The potion, coin, token or seasonal item that rises along a wall. A swipe through it picks it up, and all but
/// the seasonal items fly to a swiping character that passes near.
class CollectableObject : public GameObject {
public:
    static inline CollectableObject* instance = nullptr;

    /// The picture of a kind. A seasonal item is mirrored when `atX` is in the right half of the screen, has a small
    /// version for icons, and by default is the current season's.
    [[nodiscard]] static engine::Node* getSpriteByType(CollectableType type, float atX = 0, bool small = false,
                                                       std::optional<Season> season = {});

    [[nodiscard]] static std::string getItemIconName(Season season);

    /// Adds its own sparkles to the level.
    explicit CollectableObject(CollectableType type);
    ~CollectableObject() override;

    void update(float dt) override;

    [[nodiscard]] CollectableType getType() const { return m_type; }
    [[nodiscard]] SheepSwipeDirection getSide() const { return m_side; }
    [[nodiscard]] float getHitRadius() const;
    [[nodiscard]] float getMagnetRadius() const;

private:
    [[nodiscard]] bool isSeasonal() const { return m_type == CollectableType::SeasonItem; }
    void addPictures(engine::Node& node) const;
    void addSparkles();

    void sway(float dt);
    void checkCatch();
    [[nodiscard]] float getMagnetDistanceToSheep() const;
    void flyToSheep();

    void collect();
    void playCollectAnimation();
    void pay();
    static void payCoins(int coins);

    CollectableType m_type;
    SheepSwipeDirection m_side = SheepSwipeDirection::Left;
    bool m_triple = false;
    bool m_collected = false;
    bool m_magnet = false;
    bool m_coinTutorialShown = false;
    float m_alpha = 1;
    float m_baseX = 0;
    float m_swayPhase = 0;
    float m_swayDirection = 1;
};
