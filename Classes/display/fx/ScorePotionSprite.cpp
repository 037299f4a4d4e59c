/*
 * Throws bursts of sparks when the score potion switches on or off, when the character jumps or
 * hits a wall, and from time to time in the main menu. All of these go through burstParticles,
 * which picks the scene, parent node and depth for a run or for the menu and creates the particles
 * there. It does nothing while the effect is off, so the order of calls around the enabled flag
 * matters.
 */
#include "display/fx/ScorePotionSprite.h"

#include "LevelScene.h"
#include "display/fx/ScorePotionParticle.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "utils/GameUtils.h"
#include "utils/MinMaxData.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr int DEPTH = -1000;
/// Sparks fly this far behind the character.
constexpr int SPARK_DEPTH_OFFSET = -50;
constexpr MinMaxData MENU_BURST_PERIOD{3, 6};
constexpr MinMaxData UPWARD{-20, 20};

constexpr int SWITCH_SPARKS = 20;
constexpr int JUMP_SPARKS = 7;
constexpr int WALL_SPARKS = 15;

} // namespace

ScorePotionSprite::ScorePotionSprite()
    : PotionEffect(PotionType::Score, DEPTH), m_menuBurstTimer(MENU_BURST_PERIOD.getValue())
{
    setVisible(false);
}

void ScorePotionSprite::enable()
{
    // Must come first, as burstParticles refuses to work until the flag is set.
    PotionEffect::enable();
    burstParticles(SWITCH_SPARKS, UPWARD);
}

void ScorePotionSprite::disable()
{
    // The farewell burst has to precede the base call, which clears the flag and would silence it.
    burstParticles(SWITCH_SPARKS, UPWARD);
    PotionEffect::disable();
}

void ScorePotionSprite::onJump()
{
    burstParticles(JUMP_SPARKS, UPWARD);
}

void ScorePotionSprite::onWallHit()
{
    const bool left = convertToWorldSpace({}).x < GameUtils::screenWidth / 2;
    burstParticles(WALL_SPARKS, left ? MinMaxData{10, 35} : MinMaxData{-10, -35});
}

void ScorePotionSprite::update(float dt)
{
    PotionEffect::update(dt);
    // The clock runs only while the main menu is active and no run exists.
    if (LevelScene::instance || !MainMenu::instance || !MainMenu::instance->getIsActive())
        return;
    m_menuBurstTimer -= dt;
    if (m_menuBurstTimer < 0) {
        m_menuBurstTimer = MENU_BURST_PERIOD.getValue();
        onJump();
    }
}

void ScorePotionSprite::burstParticles(int count, const MinMaxData& angles)
{
    // In the main menu the character stands in a part of the scenery's animation.
    const Node* holder = getParent() ? getParent()->getParent() : nullptr;
    if (!m_enabled || isRunPaused() || !holder)
        return;
    LevelScene* level = LevelScene::instance;
    GameScene* scene = level ? static_cast<GameScene*>(level) : MainMenu::instance;
    Node* parent = level ? level : holder->getParent();
    if (!scene || !parent)
        return;

    m_depth = (level ? ZOrder::SHEEP_POS : holder->getZOrder()) + SPARK_DEPTH_OFFSET;
    // The sparks belong to another node than this visual, so its origin is taken through world
    // space into that node's coordinates.
    const Vec2 origin = parent->convertToNodeSpace(convertToWorldSpace({}));
    for (int i = 0; i < count; ++i)
        scene->createObject<ScorePotionParticle>(scene, origin, angles, parent, m_depth, level != nullptr);
}
