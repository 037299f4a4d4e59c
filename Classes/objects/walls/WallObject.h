#pragma once

#include "objects/GameObject.h"
#include "objects/character/SheepSwipeDirection.h"

#include <deque>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
class BaseBackDecorationGenerator;

/// The shaft: two walls of tiles, the backdrop with its light, streaks of speed and the decorations between. The
/// character stays on the screen, so its fall is shown by all of this moving up.
class WallObject : public GameObject {
public:
    static inline WallObject* instance = nullptr;
    static constexpr float WALL_HEIGHT = 506;

    /// Builds the table of tile names ahead of the first run.
    static void initSprites();

    WallObject();
    ~WallObject() override;

    void update(float dt) override;

    /// Whether new tiles on that side are smooth, as they are where the character is about to land.
    [[nodiscard]] bool isSmooth(SheepSwipeDirection side) const;
    /// Sides wait in a queue, and only the first is smooth.
    void enableSmooth(SheepSwipeDirection side) { m_smoothSides.push_back(side); }
    void disableSmooth();

    // The walls stay out of the death's photo.
    void onBeforeScreenTaken() { showTiles(false); }
    void onAfterScreenTaken() { showTiles(true); }

private:
    /// A wall tile or a streak.
    struct WallPart {
        engine::Ref<engine::Sprite> sprite;
        float speed = 0;
    };
    using Parts = std::vector<WallPart>;

    void createBackdrop();
    void createDecorations();
    void stretchLight();
    /// Moves the parts up and drops those that have left the screen.
    static void scroll(Parts& parts, float dt);
    void updateWall(Parts& tiles, SheepSwipeDirection side, float dt);
    void updateStreaks(float dt);
    void setNextFastEffectTime();
    void showTiles(bool visible);

    std::deque<SheepSwipeDirection> m_smoothSides;
    engine::Ref<engine::Node> m_back;
    engine::Ref<engine::Node> m_light;
    engine::Ref<engine::Node> m_shade;
    Parts m_leftTiles;
    Parts m_rightTiles;
    Parts m_streaks;
    float m_fastEffectTimer = 0;
    std::vector<std::unique_ptr<BaseBackDecorationGenerator>> m_generators;
};
