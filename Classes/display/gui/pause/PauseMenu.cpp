/*
 * Freezes a run behind a panel and gives it back through a countdown. show() pauses the level and
 * notes its slow-motion factor. resumeCallback() slides the panel away and startCount() does
 * without it, but both go through beginCounting(), after which update() counts down and
 * resumeRun() unpauses the level and hides the screen. While m_counting is set, further requests
 * to resume, count or restart are ignored.
 */
#include "display/gui/pause/PauseMenu.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/potions/PotionsMenu.h"
#include "engine/core/Log.h"
#include "sound/SoundManager.h"
#include "tween/Animate.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int FIRST_DIGIT = 3;
// Three digits at this rate take 2.4 seconds.
constexpr float DIGITS_PER_SECOND = 1.25f;
constexpr float DIMMING = 0.8f;
/// A run that was at its normal speed comes back from this slow-motion factor.
constexpr float RETURN_SLOW_MOTION = 20.f;
constexpr float RETURN_MS = 1000.f;

} // namespace

PauseMenu::PauseMenu() : Popup("PauseMenu", 1, ZOrder::PAUSE_MENU, DIMMING)
{
    // Drawn under the dimmer, which lifts while the digits count down.
    m_countLabel = addChild(widgets::label("", {.font = 3,
                                                .outlined = true,
                                                .outline = {153, 0, 0},
                                                .scale = 1.2f,
                                                .position = widgets::onScreen(0.5f, 0.5f),
                                                .z = -1}));
    buildPanel();
}

void PauseMenu::buildPanel()
{
    const Vec2 centre{0, 0.6f * GameUtils::screenHeight};
    panel()->addChild(widgets::panel("bonus 9slice.png", {GameUtils::screenWidth - 30, 365}, {.position = centre}));
    panel()->addChild(widgets::label("Pause", {.font = 3, .position = centre + Vec2{0, 35}}));

    const auto button = [](const char* frame, float x, float scale, MenuItem::Callback action) {
        return widgets::button(frame, std::move(action), {.pressed = 0.3f, .scale = scale, .position = {x, -80}});
    };
    panel()->addChild(widgets::menu({button("gui-gui restart0001.png", 0, 0.83f, [this] { restartCallback(); }),
                                     button("play_button0001.png", 185, 0.83f, [this] { resumeCallback(); }),
                                     button("Button menue.png", -185, 1.f, [this] { loadMenuCallback(); })},
                                    centre));
    addAudioButtons(centre + Vec2{129, 120}, centre + Vec2{231, 120}, 0.85f);
}

void PauseMenu::show()
{
    Popup::show();
    m_counting = false;
    m_countLabel->setVisible(false);
    // resumeRun() decides by this value how the run comes back, so show() has to run before either
    // way of counting.
    m_savedSlowMoFactor = GameUtils::slowMoFactor;
    parkAboveScreen(0.f);
    // While the potions menu is active, neither the dimmer nor the panel is brought in, but the
    // run is still paused below.
    if (PotionsMenu::instance->getIsNotActive()) {
        animate(this, 300, Ease::CubicInOut).to(m_dimmerAlpha, 1.f).inRealTime();
        animate(this, 600, Ease::ElasticOut).to(m_panelY, 0.f).inRealTime();
    }
    if (LevelScene::instance)
        LevelScene::instance->paused = true;
    engine::log("BACK show pause");
    update(0);
}

void PauseMenu::update(float dt)
{
    Popup::update(dt);
    if (!m_counting)
        return;

    // The factor takes the slow motion back out of dt, so the digits keep their pace whatever
    // speed the run was paused at.
    m_countdown -= dt * GameUtils::slowMoFactor * DIGITS_PER_SECOND;
    if (m_countdown <= 0)
        resumeRun();
    // A countdown of 2.4 shows 3 and one of 0.4 shows 1. The limit matters at exactly 3, which
    // would otherwise show 4. After resumeRun() the countdown is 0 and the label stays at 1.
    m_countLabel->setText(std::to_string(std::min(static_cast<int>(m_countdown) + 1, FIRST_DIGIT)));
}

void PauseMenu::resumeRun()
{
    m_countdown = 0.f;
    if (LevelScene* run = LevelScene::instance) {
        // Only a run within 0.1 of normal speed is eased in, from the slow factor down to 1 over a
        // second. One paused at a factor of 4 simply goes on at 4.
        if (std::abs(m_savedSlowMoFactor - 1) < 0.1f) {
            GameUtils::slowMoFactor = RETURN_SLOW_MOTION;
            run->tweenSlomo({.duration = RETURN_MS, .target = 1});
        }
        run->paused = false;
    }
    trueHide();
}

void PauseMenu::beginCounting()
{
    m_counting = true;
    m_countdown = FIRST_DIGIT;
    // Stops the tweens that show() may still be running on the panel and the dimmer, which would
    // fight the values set next. Callers must therefore start their own animations after this
    // call.
    tweener().killTweensOf(this);
}

void PauseMenu::resumeCallback()
{
    if (m_counting)
        return;
    beginCounting();
    SoundManager::getInstance()->playButtonPress();
    // The count is already running during this slide, so the first digit appears a quarter of a
    // second into it.
    animate(this, 250, Ease::CubicInOut).to(m_panelY, GameUtils::screenHeight).inRealTime().then([this] {
        showCountText();
    });
    animate(this, 2500, Ease::QuadOut).to(m_dimmerAlpha, 0.f).inRealTime();
}

void PauseMenu::startCount()
{
    if (m_counting)
        return;
    beginCounting();
    // Sets at once what resumeCallback() reaches by animation: no dimming, and the panel out of
    // sight.
    m_dimmerAlpha = 0.f;
    m_panelY = 1.3f * GameUtils::screenHeight;
    showCountText();
    // Writes the 3 into the label now, so that no text from an earlier count shows until the next
    // frame.
    update(0);
}

void PauseMenu::showCountText()
{
    m_countLabel->setVisible(true);
}

void PauseMenu::restartCallback()
{
    if (m_counting)
        return;
    trueHide();
    // Set before the level is asked to restart, so that the flag is in place when the reload
    // begins.
    UpgradeManager::instance->startRunAfterReload = true;
    SoundManager::getInstance()->playButtonPress();
    if (LevelScene::instance)
        LevelScene::instance->restartCallback();
}

void PauseMenu::loadMenuCallback()
{
    AppScene::instance->loadMainMenuFromResult();
}

void PauseMenu::onBackPress(Key key)
{
    engine::log("Back pause %d %f", getIsActive(), static_cast<double>(getShownTime()));
    if (!needGoBack(key))
        return;
    engine::log("BACK press");
    engine::log("back onBackPress PauseMenu resumeCallback");
    resumeCallback();
}
