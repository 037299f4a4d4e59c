/*
 * Freezes the run behind a panel about hidden objects until the player taps. The stages go one
 * way, from Shown through Closing to Fading: moveNextStage accepts the tap, and hide starts the
 * thaw, the fade and the pause menu's countdown. Tweens drive the two alphas, which update copies
 * to the nodes. Update also destroys the panel, after the fade or at once when the run ends.
 */
#include "objects/tutorials/CollectablesTutorial.h"

#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/pause/PauseMenu.h"
#include "objects/EndAnimation.h"
#include "objects/character/SheepObject.h"
#include "objects/collectables/CollectableObject.h"
#include "objects/tutorials/Overlay.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr float FREEZE_MS = 450;
constexpr float FREEZE_FACTOR = 1000;
constexpr float THAW_MS = 1000;
constexpr float FADE_OUT_MS = 2500;
/// Taps that were meant for the run must not close the panel.
constexpr float MIN_SHOWN_TIME = 0.5f;
constexpr float HOP_FACTOR = 0.1f;

constexpr float ITEM_SPACING = 90;
constexpr float ITEMS_BELOW_TEXT = 115;

Label* createText(const char* text, Vec2 position)
{
    return widgets::label(text, {.outlined = true,
                                 .outline = {0, 0, 0, 100},
                                 .maxWidth = GameUtils::screenWidth,
                                 .scale = 0.8f,
                                 .position = position,
                                 .z = 300});
}

void thaw()
{
    LevelScene::instance->tweenSlomo({.duration = THAW_MS, .target = 1});
}

} // namespace

CollectablesTutorial::CollectablesTutorial()
{
    instance = this;
    LevelScene::instance->hasCoinTutorial = true;
    init(addOverlay(ZOrder::AREA_TUTORIAL_POS));
    m_sprite->setOpacity(0);
    m_dimmer = m_sprite->addChild(widgets::dimmer(0, 100));

    const Vec2 centre = widgets::onScreen(0.5f, 0.65f);
    m_sprite->addChild(createText("Collect hidden objects to unlock new items!", centre));
    m_sprite->addChild(createText("Tap to continue!", {centre.x, 65}));
    for (int i = 0; i < SEASON_COUNT; ++i) {
        // Subtracting 1.5 centres a row of four: the offsets are -135, -45, 45 and 135. Another
        // number of seasons needs another middle.
        const Vec2 offset{(static_cast<float>(i) - 1.5f) * ITEM_SPACING, -ITEMS_BELOW_TEXT};
        m_sprite->addChild(widgets::sprite(CollectableObject::getItemIconName(static_cast<Season>(i)),
                                           {.position = centre + offset, .z = 100000}));
    }

    sheep->slomo(FREEZE_MS, FREEZE_FACTOR, 0);
    // The panel fades on the clock: slowed with the frozen run, its fades would take minutes.
    animate(this, 300, Ease::QuadInOut).to(m_dimAlpha, 0.75f).inRealTime();
    animate(this, 250, Ease::QuadOut).to(m_alpha, 1).inRealTime();
}

CollectablesTutorial::~CollectablesTutorial()
{
    if (instance == this)
        instance = nullptr;
}

void CollectablesTutorial::update(float /*dt*/)
{
    m_sprite->setOpacity(m_alpha * 255);
    // The overlay's opacity reaches the dimmer too, so the two multiply and the dimming never
    // passes 0.75.
    m_dimmer->setOpacity(m_dimAlpha * 255);
    // Adds a fixed amount per update, because dt hardly advances while the run is frozen.
    m_time += 1 / GameUtils::DESIGN_FPS;

    const bool faded = m_stage == Stage::Fading && m_alpha < 1e-4f;
    // The check for destruction keeps the thaw from being started again by a later update.
    if ((faded || EndAnimation::instance || sheep->isDead()) && !isMarkedForDestruction()) {
        // Repeats the thaw of hide, since a death can end the panel before any tap.
        thaw();
        sheep->ownSlomo = false;
        prepareToDestruction();
    }
}

bool CollectablesTutorial::isFullyShown() const
{
    // Stops short of 1, so that a tween's rounding at its end cannot block the tap.
    return m_alpha > 0.99f;
}

void CollectablesTutorial::moveNextStage()
{
    if (!isWaiting() || !isFullyShown() || m_time <= MIN_SHOWN_TIME)
        return;
    // Has to precede hide, which refuses any stage but Closing.
    m_stage = Stage::Closing;
    hide();
}

bool CollectablesTutorial::hide()
{
    if (m_stage != Stage::Closing || !isFullyShown())
        return false;
    m_stage = Stage::Fading;
    thaw();
    sheep->jump(false);
    // Shrinks the hop just begun to a tenth of its jump factor, so the tap that closes the panel
    // barely moves the character. The stage has already left Shown, during which jumps are barred.
    sheep->curve.jumpFactor *= HOP_FACTOR;
    // The dimmer's opening fade lasts 300 ms against the panel's 250, so it may still be running
    // and would work against the new one.
    tweener().killTweensOf(this);
    animate(this, FADE_OUT_MS, Ease::QuadOut).to(m_alpha, 0).to(m_dimAlpha, 0).inRealTime();

    MenuManager& menus = *MenuManager::instance;
    menus.show(menus.pauseMenu);
    menus.pauseMenu->startCount();
    return true;
}
