/*
 * Runs the game frame by frame and hands touches to the level. Each frame counts its time first,
 * then stops if the game is paused, goes on with an atlas load if one is wanted, or else moves the
 * level, the screens, the tweens and the managers. A level asks for its own end with a flag that
 * is read after its update; its restart requests a reload, which takes over the loop from the next
 * frame. Slow motion is a divisor shared by the whole game, so 2 halves the step.
 */
#include "AppScene.h"

#include "LevelScene.h"
#include "display/FingerTrail.h"
#include "display/TextureLoader.h"
#include "display/gestures/CollectData.h"
#include "display/gestures/SpeedGestureRecognizer.h"
#include "display/gui/MenuManager.h"
#include "display/gui/loading/InitialLoadingMenu.h"
#include "display/gui/tips/TipsManager.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "tween/Tweener.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// However long a frame took, the game never moves further than this at once.
constexpr float LONGEST_STEP = 2.f / GameUtils::DESIGN_FPS;

bool slowMotionIs(float factor)
{
    return std::abs(GameUtils::slowMoFactor - factor) < 1e-5f;
}

} // namespace

void AppScene::update(float dt)
{
    if (m_splash)
        m_splash->update(dt);
    countTime(dt);

    if (m_paused)
        return;
    if (isLoading())
        updateLoading(dt);
    else
        updateGame(std::min(dt, LONGEST_STEP));
}

void AppScene::countTime(float dt)
{
    // A frame of no length would add an endless rate to the sum.
    if (dt > 1e-10f) {
        ++m_frameCount;
        m_frameRateSum += 1.0 / dt;
    }
    m_totalGameTime += dt;
    (m_level ? m_totalPlayTime : m_menuTime) += dt;
}

void AppScene::updateLoading(float dt)
{
    // The new load waits for the old level's destructor, which clears the instance, so that
    // textures only that level used can be freed first.
    if (m_colorChangePending) {
        if (!LevelScene::instance)
            initTextures();
        return;
    }

    m_loader->update(dt);
    if (m_loader->isComplete() && (!m_splash || m_splash->getTimeLeft() <= 0.f))
        onTexturesLoaded();
}

// Needs no null tests for the screens, tips and tweens: the constructor starts a load, and this
// does not run until that load has ended in initGame.
void AppScene::updateGame(float dt)
{
    // Near the bottom of the screen the character slows the game, for this frame only and unless it is slow already.
    const float positionFactor = m_level && m_level->sheep ? m_level->sheep->getSlomoFactorDependingOnPos() : -1.f;
    if (positionFactor >= 0.f && slowMotionIs(1.f))
        GameUtils::slowMoFactor = positionFactor;

    m_clock += dt;
    const float step = dt / GameUtils::slowMoFactor;
    lastStep = step;

    m_tips->update(step);
    m_sound->update(step);
    updateLevel(step);
    m_menus->update(step);
    m_tweener->update(dt * 1000.f);
    checkSpeedGesture();
    m_wallets->update(step);
    m_social->update(step);

    if (m_level && m_level->sheep && m_level->sheep->isDeathSlomoPending())
        m_level->sheep->playDeathSlomo();
    // A tween or the level may have set a factor of its own during the frame, and that one is
    // kept: if 1.5 was put in above and a tween left 1.2, 1.2 stays.
    if (positionFactor >= 0.f && slowMotionIs(positionFactor))
        GameUtils::slowMoFactor = 1.f;
}

void AppScene::updateLevel(float dt)
{
    if (!m_level)
        return;

    m_level->update(dt);
    if (m_level->restartRequested) {
        engine::log("call restart level");
        m_level->restart();
        engine::log("removeFromParentAndCleanup level");
        removeLevel();
    }
}

void AppScene::removeLevel()
{
    if (m_level)
        m_level->removeFromParent();
    m_level.reset();
}

void AppScene::pause()
{
    m_paused = true;
    m_sound->pause();
}

void AppScene::unpause()
{
    m_paused = false;
    m_sound->unpause();
}

int AppScene::getAverageFps() const
{
    // Averages the rates, not the times: frames of 0.01 s and 0.03 s give 100 and 33.3, so 67,
    // where two frames in 0.04 s would be 50.
    return m_frameCount > 0 ? static_cast<int>(std::lround(m_frameRateSum / static_cast<double>(m_frameCount))) : 0;
}

void AppScene::saveGameplayTime() const
{
    m_saves->saveInt("totalGameTime", static_cast<int>(m_totalGameTime));
    m_saves->saveInt("totalPlayTime", static_cast<int>(m_totalPlayTime));
}

bool AppScene::onTouchBegan(const Touch& touch)
{
    if (m_level)
        m_level->onTouchBegin(touch);
    return true;
}

void AppScene::onTap(const TapGesture& tap)
{
    if (m_level)
        m_level->onTap(tap);
}

void AppScene::onSwipe(const SwipeGesture& swipe)
{
    if (m_level)
        m_level->onSwipe(swipe);
}

void AppScene::checkSpeedGesture()
{
    // The recognizer is made after the finger trail, so this test covers both.
    if (!m_speedRecognizer)
        return;
    m_fingerTrail->processGesture(m_speedRecognizer, 0.f);
    if (!m_speedRecognizer->isTracking())
        return;

    const CollectData sample = m_speedRecognizer->getSample();
    if (m_level)
        m_level->onSpeedGesture(sample);
    for (GameScene* screen : m_menus->getActiveMenus()) {
        if (screen)
            screen->onSpeedGesture(sample);
    }
}
