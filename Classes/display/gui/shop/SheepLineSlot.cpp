/*
 * Shows one character as an animated preview that shrinks and sinks away from the middle of the
 * screen and stays dark behind a padlock while locked. getSlotScale leaves the distance and the
 * tall-screen growth in members, from which update places the preview. updateLock moves
 * m_brightness, and dressPreview applies it after setting the skins, with the item lines'
 * highlights on top for the chosen character. wear and unlock change the state that later updates
 * draw.
 */
#include "display/gui/shop/SheepLineSlot.h"

#include "display/TintSprite.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/Fading.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/Shop.h"
#include "objects/character/AnimationFrames.h"
#include "objects/character/SheepObject.h"
#include "utils/GameUtils.h"

namespace {

constexpr float LOCKED_BRIGHTNESS = -0.75f;
constexpr float BRIGHTNESS_SPEED = 2.5f;
/// The chosen character grows with a taller screen, but its neighbours stand a slot's width away on any screen: any
/// more and it would reach them.
constexpr float MAX_TALL_SCREEN_GROWTH = 1.1f;

bool isCat(SheepId id)
{
    return id >= SheepIds::Cat1 && id <= SheepIds::Cat3;
}

/// Brings every character's feet down to the same stage.
float standingOffset(SheepId id)
{
    if (id == SheepIds::Bear)
        return -7;
    if (id == SheepIds::Pig)
        return -19;
    return isCat(id) ? -28 : 0;
}

} // namespace

SheepLineSlot* SheepLineSlot::create(BaseLine* line, LineKind kind, SheepId id)
{
    return engine::make<SheepLineSlot>(line, kind, id);
}

SheepLineSlot::SheepLineSlot(BaseLine* line, LineKind kind, SheepId id) : BaseLineSlot(line, kind, id)
{
    createPreview();

    m_lock = addChild(AnimatedNode::create("shop lock", 1 / 30.f), 1);
    GameUtils::setRecursiveAddBlending(m_lock);
    m_lock->setScale(isCat(id) ? 0.9f : 1);
    m_lock->setPositionY(isCat(id) ? -20 : -28);
    m_lock->stopAtLastFrame();
    m_lock->gotoAndStop(0);

    // Measured once the preview and the padlock are both attached, so the box covers them.
    setHeight(0.95f * getCascadeBoundingBox().height);
    Shop::instance->addAnimatedNode(m_preview);
    Shop::instance->addAnimatedNode(m_lock);
}

void SheepLineSlot::createPreview()
{
    const SheepData& sheep = data();
    m_preview = addChild(TintAnimatedNode::create(sheep.standAnimation, SheepObject::getBaseFrameDelay()));
    m_preview->setPosition(sheep.animationOffset);
    m_preview->setScale(sheep.scale / 1.2f);
    // Flying, side-hit and jump sequences run on into the flying one, while an idle sequence
    // returns to the start of the animation.
    for (const int end : {sheep.flyEnd, sheep.sideHitEnd, sheep.jumpEnd})
        m_preview->addAction(end, ActionType::GotoAndPlay, sheep.flyStart);
    for (const FrameInterval& idle : sheep.idleRanges)
        m_preview->addAction(static_cast<int>(idle.last), ActionType::GotoAndPlay, 0);
    m_preview->gotoAndStop(0);
}

SheepData& SheepLineSlot::data() const
{
    // Indexes by id, so a character's id has to be its position in sheepTypes. The reference is to
    // the shared entry, not to a copy.
    return SheepObject::sheepTypes[getSheepId()];
}

int SheepLineSlot::getPrice() const
{
    return data().shopValues.empty() ? 0 : data().shopValues.front();
}

float SheepLineSlot::getSlotScale()
{
    // Half a slot from the middle gives 0.5 and a scale of 1.1 - 0.2 = 0.9; from one slot on it
    // stays at 1 and 0.7. A screen factor of 1.2 would grow the middle character by 1.31, which is
    // cut to 1.1, so it is drawn at 1.21.
    m_remoteness = std::min(std::abs(getOffsetFromCentre()) / line().getSlotWidth(), 1.f);
    const float growth = std::min(std::pow(std::max(GameUtils::screenFactor, 1.f), 1.5f), MAX_TALL_SCREEN_GROWTH);
    m_tallScreenScale = std::lerp(growth, 1.f, m_remoteness);
    return (1.1f - 0.4f * m_remoteness) * m_tallScreenScale;
}

void SheepLineSlot::update(float dt)
{
    BaseLineSlot::update(dt);
    // Dividing by the tall-screen growth leaves only the scale that comes from distance. On an
    // ordinary screen a pig in the middle sits at 1.1 * -19 = -20.9, and one slot away at 0.7 *
    // -19 - 25 = -38.3.
    m_preview->setPositionY(getScale() / m_tallScreenScale * standingOffset(getSheepId()) +
                            (m_tallScreenScale - 1) * 41 - m_remoteness * 25);
    if (Shop::instance->getIsActive())
        updateLock(dt);

    // Only the chosen, unlocked character moves. The others are put back on frame 0, and left
    // alone once they rest there.
    if (isCurrent() && !isLocked())
        m_preview->play();
    else if (m_preview->isPlaying() || m_preview->getCurrentFrame() != 0)
        m_preview->gotoAndStop(0);

    if (isVisible())
        dressPreview();
}

void SheepLineSlot::updateLock(float dt)
{
    // Going from dark to full brightness takes 0.75 / 2.5 = 0.3 seconds.
    m_brightness = approach(m_brightness, isLocked() ? LOCKED_BRIGHTNESS : 0, BRIGHTNESS_SPEED * dt);
    if (!isLocked() && m_lock->isVisible() && m_lock->getCurrentFrame() == 0)
        m_lock->play();
}

void SheepLineSlot::dressPreview()
{
    const std::vector<int> outfitLayers = SheepObject::setSkins(m_preview, &data(), false);
    // Sets the whole preview first; the single layers below are brightened afterwards so that
    // their values stand.
    m_preview->setBrightness(m_brightness);
    if (!isCurrent() || isLocked())
        return;

    const auto brighten = [this](AnimatedNode::LayerId layer, float brightness) {
        if (TintSprite* sprite = m_preview->getTintSprite(layer))
            sprite->setBrightness(brightness);
    };
    // Layers of the outfit take the brightest of the character and both lines: highlights of 0 and
    // 0.4 over a base of 0 give 0.4.
    float outfitBrightness = m_brightness;
    for (const ItemLine* items : Shop::instance->getItemLines()) {
        brighten(Shop::getLayerByItemType(items->getKind()), items->getHighlight());
        outfitBrightness = std::max(outfitBrightness, items->getHighlight());
    }
    for (const int layer : outfitLayers)
        brighten(layer, outfitBrightness);
}

void SheepLineSlot::onMenuShow()
{
    // Set at once, so a character unlocked elsewhere is not seen brightening when the shop opens.
    m_brightness = isLocked() ? LOCKED_BRIGHTNESS : 0;
    m_lock->setVisible(isLocked());
    m_preview->gotoAndStop(0);
    if (!isLocked())
        m_preview->play();
}

void SheepLineSlot::wear(LineKind kind, int itemType)
{
    m_outfit[kind] = itemType;
    // Taking an item off changes the outfit but causes no reaction.
    if (itemType == ItemRules::NO_ITEM)
        return;
    constexpr int STARTLE_OFFSET = 9;
    // Starts nine frames into the last idle sequence, whose end leads back to frame 0. This needs
    // at least one idle range for a character other than the pig.
    m_preview->gotoAndPlay(getSheepId() == SheepIds::Pig
                               ? AnimationFrames::PIG_IDLE2_START
                               : static_cast<int>(data().idleRanges.back().first) + STARTLE_OFFSET);
}

void SheepLineSlot::unlock()
{
    // A second call must not give away further items of the next character.
    if (!isLocked())
        return;
    Shop& shop = *Shop::instance;
    shop.unlockRandomLockedItem(getSheepId() + 1);
    BaseLineSlot::unlock();
    // The new character starts with nothing on; the lines scroll there while the shop is active
    // and jump otherwise.
    for (ItemLine* items : shop.getItemLines())
        items->setSlot(ItemRules::NO_ITEM, !shop.getIsActive());
}
