/*
 * Shows spikes along the top and bottom edges, two pulsing warnings and a tap label. Tweens change
 * plain numbers such as m_spikesIn and m_glow, and update turns them into positions and opacities.
 * Once the character's jumps pass 1, update calls hide, which swaps the opening tweens for closing
 * ones; the object goes when these have run out and no RhytmTutorial remains. Death or an
 * EndAnimation ends it at once.
 */
#include "objects/tutorials/AreaTutorial.h"

#include "display/gui/Widgets.h"
#include "objects/EndAnimation.h"
#include "objects/character/SheepObject.h"
#include "objects/tutorials/Overlay.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;
using GameUtils::slowMoFactor;

namespace {

constexpr float SPIKE_TRAVEL = 150;
constexpr float PULSE_SPEED = 1.5f;
constexpr float WAVE_SPEED = 4;
constexpr float FADED = 1e-5f;

/// The spikes take twice as long to retract in a player's first run, and get quicker over this many.
constexpr float RETRACT_MS = 5000;
constexpr float RUNS_TO_LEARN = 10;

Node* createSpikes(bool hanging)
{
    Sprite* spikes = widgets::tintSprite("tutorial_spikes_bottom.png", {.position = {screenWidth / 2, 0}});
    // The picture is stretched to the screen's width; the lower limit of 1 prevents a division by
    // zero.
    const float scale = screenWidth / std::max(spikes->getContentSize().width, 1.f);
    spikes->setScale(scale, hanging ? -scale : scale);
    return spikes;
}

Label* createText(const char* text, float kerning, float scale, Vec2 position)
{
    return widgets::label(text, {.font = 3,
                                 .outlined = true,
                                 .outline = {20, 20, 20, 140},
                                 .kerning = kerning,
                                 .scale = scale,
                                 .position = position});
}

} // namespace

void AreaTutorial::Swing::advance(float distance)
{
    value += direction * distance;
    // The overshoot is dropped, not reflected: 0.95 plus 0.1 turns the direction round and leaves
    // the value at exactly 1.
    if (value > 1 || value < 0)
        direction = value > 1 ? -1 : 1;
    value = std::clamp(value, 0.f, 1.f);
}

AreaTutorial::AreaTutorial()
{
    instance = this;
    init(addOverlay(ZOrder::AREA_TUTORIAL_POS));
    m_topSpikes = m_sprite->addChild(createSpikes(true));
    m_bottomSpikes = m_sprite->addChild(createSpikes(false));
    createDangerRows();
    m_tapLabel = m_sprite->addChild(createText("Tap!", 7, 1.1f, widgets::onScreen(0.5f, 0.65f)));

    animate(this, 300, Ease::QuartInOut).to(m_spikesIn, 1).inRealTime();
    animate(this, 200, Ease::QuadOut).to(m_glow, 1).inRealTime();
    animate(this, 500, Ease::QuadOut).to(m_rowsAlpha, 1).after(150).inRealTime();
    // Puts the spikes and rows in their starting state before the first regular update. It reads
    // sheep and LevelScene::instance, so both must exist by now.
    AreaTutorial::update(0);
}

AreaTutorial::~AreaTutorial()
{
    // After hide the pointer is already null, or may belong to a newer tutorial, which must keep
    // it.
    if (instance == this)
        instance = nullptr;
}

void AreaTutorial::createDangerRows()
{
    Node* top = m_sprite->addChild(widgets::group({.position = {screenWidth / 2, screenHeight - 20}}));
    top->addChild(widgets::sprite("tut_danger_arrow.png", {.scale = {1, 0.8f}, .position = {142, -50}}));
    Node* bottom = m_sprite->addChild(widgets::group({.position = {screenWidth / 2, 195}}));
    bottom->addChild(widgets::sprite("tut_danger_arrow.png", {.scale = {1, -0.9f}, .position = {142, -130}}));
    m_dangerLabels = {top->addChild(createText("Do not cross", 4, 0.75f, {-15, -120})),
                      bottom->addChild(createText("Danger", 4, 0.93f, {-50, -90}))};
}

void AreaTutorial::update(float dt)
{
    const RhytmTutorial* rhythm = RhytmTutorial::instance;
    // Gives way to the rhythm prompt, which has a label of its own, until that has all but faded.
    m_tapLabel->setVisible(sheep->jumps <= 1 && (!rhythm || rhythm->alpha < 0.05f));

    // Both undo the slow motion that holds the character meanwhile.
    m_pulse.advance(slowMoFactor * LevelScene::instance->lastRealStep * PULSE_SPEED);
    m_wave.advance(slowMoFactor * slowMoFactor * dt * WAVE_SPEED);
    placeSpikes();
    showDangerRows();

    if (m_hidden && m_glow < FADED && m_spikesIn < FADED && !rhythm)
        prepareToDestruction();
    if (sheep->jumps > 1)
        hide();
    if (EndAnimation::instance || sheep->isDead())
        prepareToDestruction();
}

void AreaTutorial::placeSpikes()
{
    const float bob = ease(m_wave.direction < 0 ? Ease::QuartOut : Ease::QuartIn, m_wave.value, 20, 20, 1);
    // A positive value pushes both rows outward, the top one up and the bottom one down. With
    // m_spikesIn at 0.5 it is 75 plus the bob.
    const float sunk = SPIKE_TRAVEL * (1 - m_spikesIn) + bob;
    m_topSpikes->setPositionY(screenHeight + sunk);
    m_bottomSpikes->setPositionY(-sunk);

    const RhytmTutorial* rhythm = RhytmTutorial::instance;
    // The spikes stay opaque until the rhythm tutorial gives up; then they drop to three quarters
    // and fade along with it.
    const float alpha = rhythm && rhythm->hidden ? 0.75f * rhythm->alpha : 1;
    m_topSpikes->setOpacity(alpha * 255);
    m_bottomSpikes->setOpacity(alpha * 255);
}

void AreaTutorial::showDangerRows()
{
    // Runs from strong red at 110 to white at 255; a pulse of 0.5 gives 182.
    const auto paleness = static_cast<std::uint8_t>(110 + 145 * m_pulse.value);
    for (Label* label : m_dangerLabels) {
        label->setTextColor({255, paleness, paleness});
        // Set on the row that holds both label and arrow. Before hide the rows have their own
        // delayed fade-in; afterwards they follow m_glow.
        label->getParent()->setOpacity((m_hidden ? m_glow : m_rowsAlpha) * 255);
    }
}

void AreaTutorial::hide()
{
    if (std::exchange(m_hidden, true))
        return;
    // From here on the destructor of RhytmTutorial no longer finds this object, and so cannot cut
    // the slow retreat short.
    instance = nullptr;
    const auto runs = static_cast<float>(SaveManager::instance->getInt("launches"));
    // With 0 launches this is 1 and the spikes take 10000 ms, with 5 it is 0.5 and they take 7500,
    // and from 10 on they take 5000.
    const float newness = std::clamp(1 - runs / RUNS_TO_LEARN, 0.f, 1.f);
    // Opening tweens that still run would otherwise pull the same fields the other way.
    tweener().killTweensOf(this);
    animate(this, RETRACT_MS * (1 + newness), Ease::QuadOut).to(m_spikesIn, 0);
    animate(this, 250, Ease::QuadOut).to(m_glow, 0);
    sheep->unslomo();
}
