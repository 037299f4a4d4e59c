#include "objects/EndAnimation.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/TextureLoader.h"
#include "display/TintSprite.h"
#include "display/animation/SeasonFrameSelector.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/result/ResultRules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "objects/rocks/SmallRock.h"
#include "sound/SoundManager.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr float ROCK_Y = 450;
constexpr int FRAMES_UNTIL_RESULT = 35;
constexpr int LAST_DUST_START_FRAME = 4;
constexpr float CAUGHT_SCALE = 0.7f;
/// A character that has left the screen does not hear the rock's approach.
constexpr float FALL_SOUND_SKIP = 0.35f;

constexpr std::array SHADE_STRENGTHS{0.f, 0.7f, 0.65f, 0.39f, 0.2f};
constexpr int PRESET_TINTS = 4;

/// The result screen's photo hides the character on the rock on a 960 high screen; the rock keeps to it on any other,
/// and so do the points at which it catches a character.
Vec2 shiftWithThePhoto(Vec2 point)
{
    return point + ResultRules::shiftOfWhatThePhotoHides({GameUtils::screenWidth, GameUtils::screenHeight});
}

bool diedTooHigh()
{
    return SheepObject::instance && SheepObject::instance->deathText == DeathText::TOO_HIGH;
}

} // namespace

EndAnimationData EndAnimation::getEndAnimationData()
{
    if (!diedTooHigh()) {
        SmallRock::hideAll();
        return {0, 79, 5, 28, {{0, 0}}};
    }
    const std::array<EndAnimationData, 3> largeRocks{{
        {81, 184, 109, 133, {{280, 275}, {350, 355}, {345, 435}, {415, 265}}},
        {186, 289, 213, 238, {{380, 275}, {310, 345}, {310, 405}}},
        {291, 393, 320, 343, {{255, 280}, {333, 280}, {333, 370}, {250, 420}}},
    }};
    return largeRocks[GameUtils::drawModulo(std::ssize(largeRocks))];
}

void EndAnimation::initTints()
{
    if (!tints.empty())
        return;
    for (const float strength : SHADE_STRENGTHS)
        tints.push_back({.p = strength});
    if (!TextureLoader::lastPreset)
        return;
    tints.insert(tints.end(), PRESET_TINTS, TextureLoader::lastPreset->tint);
    for (std::size_t i = 0; i < tints.size(); ++i)
        tintsMap["t" + std::to_string(i)] = tints[i];
}

TintAnimatedNode* EndAnimation::getRockAnimation(EndAnimationData& data)
{
    data = getEndAnimationData();
    TintAnimatedNode* rock =
        TintAnimatedNode::create("Rock anim", 0.04f, SeasonFrameSelector(AppScene::instance->getSeason()));
    log("addAction 1 %d", rock->getLastFrame());
    rock->stopAtLastFrame();
    log("addAction 2 %d", data.endFrame);
    rock->addAction(data.endFrame, ActionType::Stop);
    log("gotoAndStop 1 %d", data.startFrame);
    rock->gotoAndStop(data.startFrame);

    for (int part = 0; part < rock->getPartCount(); ++part) {
        const TintData& tint = tintsMap[rock->getAnimationData().getLayer(part).name];
        if (TintSprite* sprite = rock->getTintSprite(part))
            sprite->setTint(tint);
    }
    return rock;
}

EndAnimation::EndAnimation()
{
    initTints();
    instance = this;
    rock = LevelScene::instance->addChild(getRockAnimation(data), ZOrder::END_ANIMATION);
    rock->setVisible(false);
    init(rock);
    setPos(shiftWithThePhoto({GameUtils::screenWidth / 2, ROCK_Y}));
    if (diedTooHigh())
        catchPoint = shiftWithThePhoto(data.targets[GameUtils::drawModulo(std::ssize(data.targets))]);

    m_dust =
        AnimatedNode::create("rex fall dust", 1.f / 30, SeasonFrameSelector(AppScene::instance->getSeason(), true));
    m_dust->stopAtLastFrame();
    m_dust->stop();
    m_dust->setScale(0.4f);
    rock->getPart("Dust")->addChild(m_dust);

    m_fallSound = SoundManager::getInstance()->playSound("stone_fall.mp3");
}

EndAnimation::~EndAnimation()
{
    if (instance == this)
        instance = nullptr;
}

int EndAnimation::getCurrentFrame() const
{
    return rock->getCurrentFrame();
}

float EndAnimation::getCatchTime() const
{
    return static_cast<float>(data.catchFrame - data.startFrame) * rock->getFrameDelay() + SHOW_DELAY;
}

void EndAnimation::skipFrame()
{
    if (rock->isPlaying())
        rock->nextFrame();
}

void EndAnimation::update(float dt)
{
    if (m_showDelay >= 0) {
        m_showDelay -= dt;
        if (m_showDelay < 0)
            start();
        return;
    }

    GameObject::update(dt);
    if (!m_dust->isPlaying() && m_dust->getParent()->isVisible() && m_dust->getCurrentFrame() <= LAST_DUST_START_FRAME)
        m_dust->gotoAndPlay(0);
    if (!m_attached && getCurrentFrame() >= data.attachFrame)
        attachCharacter();
    if (getCurrentFrame() > data.startFrame + FRAMES_UNTIL_RESULT)
        LevelScene::instance->hud->showEndAnim();
    if (m_fallSound != SoundManager::NO_SOUND && SheepObject::instance->deathReason == SheepDieReason::LeftScreen)
        audio().seek(std::exchange(m_fallSound, SoundManager::NO_SOUND), FALL_SOUND_SKIP);
    m_dust->setVisible(m_dust->getCurrentFrame() < m_dust->getLastFrame());
}

void EndAnimation::start()
{
    rock->setVisible(true);
    rock->gotoAndPlay(data.startFrame);
    log("stop end %d", data.endFrame);
}

void EndAnimation::attachCharacter()
{
    SheepObject& character = *SheepObject::instance;
    TintAnimatedNode* clone = rock->getPart("Sheep")->addChild(character.getCloneAnimation());
    character.takeAnimation();
    clone->gotoAndStop(character.data.endPoseFrame);
    clone->setScale(clone->getScale() * CAUGHT_SCALE);
    m_attached = true;
    SoundManager::getInstance()->playSound("stone_appear.mp3");
}
