/*
 * Draws one of SoundManager's two switches and flips it on a touch. The state lives in
 * SoundManager; update() polls it through showState(), so the picture also follows changes made
 * elsewhere. A touch goes through onTouchBegan() to toggle(), which sets the switch, saves and
 * reports it, and the new picture appears with the next update.
 */
#include "sound/AudioButton.h"

#include "display/gui/MenuManager.h"
#include "display/gui/settings/SettingsMenu.h"
#include "engine/scene/Sprite.h"
#include "social/SocialEvent.h"
#include "sound/SoundManager.h"

using namespace engine;

namespace {

constexpr float SPRITE_SCALE = 0.8f;
constexpr float TOUCH_RADIUS = 45.f;

} // namespace

AudioButton::AudioButton(Kind kind) : m_kind(kind), m_sprite(addChild(Sprite::create()))
{
    m_sprite->setScale(SPRITE_SCALE);
    m_sprite->setTouchListener(
        {.onBegan = [this](const Touch& touch, Event&) { return onTouchBegan(touch); }, .swallows = true});
    setCascadeOpacity(true);
    showState();
}

void AudioButton::update(float /*dt*/)
{
    showState();
}

bool AudioButton::isOn() const
{
    const SoundManager& sound = *SoundManager::getInstance();
    return m_kind == Kind::Music ? sound.isMusicEnabled() : sound.isSoundEnabled();
}

void AudioButton::showState()
{
    // m_shownOn is empty at first and so equals neither state, which makes the constructor's call
    // set a picture.
    if (m_shownOn == isOn())
        return;
    m_shownOn = isOn();
    const std::string name = m_kind == Kind::Music ? "Button music" : "Button sound";
    m_sprite->setSpriteFrame(name + (isOn() ? "0001.png" : "0002.png"));
}

// The distance is measured in world space, and the radius does not follow the sprite's scale.
bool AudioButton::onTouchBegan(const Touch& touch)
{
    // A hidden button still hears touches, and must not take them from what is showing in its place.
    if (!isVisibleInTree() || touch.location.distanceTo(convertToWorldSpace(m_sprite->getPosition())) > TOUCH_RADIUS)
        return false;
    toggle();
    return true;
}

void AudioButton::toggle()
{
    SoundManager& sound = *SoundManager::getInstance();
    if (m_kind == Kind::Music)
        sound.setMusicEnabled(!isOn());
    else
        sound.setSoundEnabled(!isOn());
    sound.save();

    // Reports the switches as they are after the change. The settings menu must exist by now.
    reportEvent("Change Sound State", "Sound", "Tap on sound/music button", 0,
                {{"menuSession", MenuManager::instance->settingsMenu->getMenuSession()},
                 {"isMusicEnabled", sound.isMusicEnabled()},
                 {"isSoundEnabled", sound.isSoundEnabled()}});
}
