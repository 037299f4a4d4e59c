#pragma once

#include "display/gui/mainmenu/BirdGenerator.h"
#include "display/gui/mainmenu/MenuCharacter.h"
#include "display/gui/mainmenu/ScenerySway.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// Everything behind the main menu's buttons: the season's shaft entrance with the character on its ledge, the birds,
/// and the tremors that shake stones loose. Its animation idles in a loop until the ledge is broken, and then plays
/// the drop into the shaft.
class MenuScenery {
public:
    /// Adds its nodes and objects to the menu.
    explicit MenuScenery(GameScene& menu);

    /// Where the animation hangs on a screen of this height: from the top, and raised on short screens so that the
    /// ledge stays in sight.
    [[nodiscard]] static engine::Vec2 positionFor(float screenHeight);

    void start();
    void stop();
    /// Builds it anew in the current season.
    void rebuild();
    /// Lets go of the season's pictures, ahead of a load of new ones. The next start() builds it again.
    void release();
    void breakLedge();
    void update(float dt);

    /// The drop is so nearly over that the character in the level may take over.
    [[nodiscard]] bool isHandingOver() const;
    [[nodiscard]] bool hasDropEnded() const;
    [[nodiscard]] engine::Node* getBirdParent() const;

private:
    void build();
    void followDrop();
    void updateTremors(float dt);
    void setNextShakeTime();
    void clearFallingStones();

    GameScene& m_menu;
    AnimatedNode* m_animation = nullptr;
    MenuCharacter m_character;
    ScenerySway m_sway;
    BirdGenerator m_birds;
    float m_untilShake = 0.f;
    bool m_headHit = false;
};
