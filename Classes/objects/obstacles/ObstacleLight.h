#pragma once

#include "objects/GameObject.h"
#include "objects/character/SheepSwipeDirection.h"

/// The glow on the safe wall while a warning stands: a broad one behind the wall and a bright edge in front of it.
/// It goes out in a flash when the character lands there.
class ObstacleLight : public GameObject {
public:
    static constexpr GameObjectType TYPE = GameObjectType::ObstacleLight;

    explicit ObstacleLight(SheepSwipeDirection side);
    ~ObstacleLight() override;

    void update(float dt) override;
    /// False when it is already going out.
    bool hide();
    [[nodiscard]] SheepSwipeDirection getSide() const { return m_side; }

    // It stays out of the death's photo.
    void onBeforeScreenTaken() { show(false); }
    void onAfterScreenTaken() { show(true); }

private:
    void fadeIn(float dt);
    void flashOut(float dt);
    void setBrightness(float brightness);
    void show(bool visible);

    SheepSwipeDirection m_side;
    engine::Ref<engine::Node> m_edge;
    float m_fadeIn = 0; ///< 0 to 1.
    bool m_hiding = false;
    float m_hideTime = 0;
};
