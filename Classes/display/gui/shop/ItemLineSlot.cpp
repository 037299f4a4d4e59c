/*
 * Draws one hat or hand-held item and follows it from hidden, through locked, to owned and newly
 * presented. Each update first settles whether the item is still hidden, because the picture, the
 * cell frame and the padlock depend on that. The unlock animation only tweens the numbers in
 * m_unlock, and updatePicture applies them to the nodes. playUnlock makes the item swell, and
 * scaleBack shrinks it and asks the shop for the next one, unless stopUnlock has cut the chain
 * short.
 */
#include "display/gui/shop/ItemLineSlot.h"

#include "display/animation/TintAnimatedNode.h"
#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/shop/BaseLine.h"
#include "display/gui/shop/ItemPicture.h"
#include "display/gui/shop/Shop.h"
#include "engine/core/Log.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

constexpr const char* PLAIN_CELL = "inventory cell0001.png";
constexpr const char* SELECTED_CELL = "inventory cell0002.png";
constexpr const char* LOCKED_CELL = "inventory cell0003.png";

constexpr float HIDDEN_BRIGHTNESS = -0.92f;
constexpr float LOCKED_BRIGHTNESS = -0.88f;
constexpr float MAX_PULSE = 1.2f;

/// While the line moves, the picture that passes the middle of the screen clings to it for a moment.
constexpr float PULL_RANGE = 63;
constexpr float PULL_PER_FRAME = 15;

} // namespace

ItemLineSlot* ItemLineSlot::create(BaseLine* line, LineKind kind, int type)
{
    return make<ItemLineSlot>(line, kind, type);
}

ItemLineSlot::ItemLineSlot(BaseLine* line, LineKind kind, int type) : BaseLineSlot(line, kind, type)
{
    check(type <= ItemRules::LAST_ITEM);
    // Starts hidden; revealWhenDue lifts this once its condition holds.
    state().hidden = true;

    m_cell = addChild(widgets::sprite(PLAIN_CELL, {.anchor = Vec2{0.5f, 0.47f}}));
    setHeight(m_cell->getContentSize().height);
    m_holder = addChild(Node::create());
    m_glow = m_holder->addChild(widgets::sprite("new_glow.png"));
    m_glow->setVisible(false);
    // Nested so that two scales multiply: the focus pulse on m_holder and the unlock swell on this
    // node, at most 1.2 * 1.5 = 1.8. The glow hangs on m_holder and takes only the pulse.
    m_pictureHolder = m_holder->addChild(Node::create());
    m_picture = m_pictureHolder->addChild(ItemPicture::create(kind, type));

    m_lock =
        addChild(widgets::place(TintAnimatedNode::create("shop lock", 1 / 30.f), {.scale = 0.5f, .position = {0, -9}}));
    m_lock->setTint({108, 50, 101, 0.9f});
    m_lock->stopAtLastFrame();
    m_lock->gotoAndStop(0);
    Shop::instance->addAnimatedNode(m_lock);

    m_newLabel = addChild(widgets::label(
        "New!", {.font = 0, .outlined = true, .outline = {0, 0, 0, 180}, .scale = 0.825f, .position = {0, -31}}));
}

int ItemLineSlot::getSortValue() const
{
    return ItemRules::sortValue(getKind(), getType(), state());
}

void ItemLineSlot::update(float dt)
{
    BaseLineSlot::update(dt);
    revealWhenDue();
    updatePicture(dt);
    updateCell(dt);
    m_newAlpha = faded(m_newAlpha, isNew(), 5 * dt);
    showWithAlpha(*m_newLabel, m_newAlpha);
}

void ItemLineSlot::revealWhenDue()
{
    // A special item appears when it is itself unlocked, an ordinary one as soon as its character
    // is, even though it may still have to be bought. Once revealed, it is not hidden again here.
    if (isHidden())
        state().hidden = isSpecial() ? isLocked() : Shop::instance->isSheepLocked(getOwnerSet());
    // Frame 0 means the padlock has not opened yet. Having played, it rests on its last frame, so
    // this does not start it twice.
    if (!isHidden() && m_lock->isVisible() && m_lock->getCurrentFrame() == 0)
        m_lock->play();
}

void ItemLineSlot::updatePicture(float dt)
{
    const bool inFocus = line().getNearestSlot() == this && !isHidden();
    m_pulse = approach(m_pulse, inFocus ? MAX_PULSE : 1, 2 * dt);
    m_holder->setScale(m_pulse);

    const bool pulled = line().isScrolling() && !isHidden() && std::abs(getOffsetFromCentre()) <= PULL_RANGE;
    // The step is per call and does not depend on dt: for a steady offset of 40 the picture moves
    // to -15, -30 and then -40.
    m_holder->setPositionX(approach(m_holder->getPositionX(), pulled ? -getOffsetFromCentre() : 0, PULL_PER_FRAME));

    m_glow->setScale(m_unlock.glowScale);
    if (m_glow->isVisible())
        m_glow->setRotation(m_glow->getRotation() + 100 * dt);
    m_pictureHolder->setScale(m_unlock.pictureScale);

    // A running unlock animation overrides the brightness that the item's state would give.
    if (std::abs(m_unlock.brightness) > 1e-5f)
        m_picture->setBrightness(m_unlock.brightness);
    else if (isHidden())
        m_picture->setBrightness(HIDDEN_BRIGHTNESS);
    else
        m_picture->setBrightness(isLocked() ? LOCKED_BRIGHTNESS : 0);
}

void ItemLineSlot::updateCell(float dt)
{
    const Shop& shop = *Shop::instance;
    const char* frame = isCurrent() ? SELECTED_CELL : PLAIN_CELL;
    // The locked frame wins over the selected one. The shown character is not asked about while
    // the shop is still being built.
    if (isLocked() || (!shop.isConstructing() && shop.isShownSheepLocked()))
        frame = LOCKED_CELL;
    if (m_cell->getFrameName() != frame)
        m_cell->setSpriteFrame(frame);
    // The square root lets the cell grow less than the picture: about 1.095 when the pulse is 1.2.
    m_cell->setScale(std::sqrt(m_pulse));
    m_cellAlpha = faded(m_cellAlpha, !shop.isUnderComboMarker(*this), 8 * dt);
    showWithAlpha(*m_cell, m_cellAlpha);
}

void ItemLineSlot::onMenuShow()
{
    // The order matters: the animation values are reset before update(0) applies them, and that
    // update may reveal the item and start the padlock, which the last two lines then set back to
    // its final state for the opening.
    stopUnlock();
    m_newAlpha = 0;
    update(0);
    m_lock->setVisible(isHidden());
    m_lock->gotoAndStop(0);
}

void ItemLineSlot::playUnlock()
{
    m_glow->setVisible(true);
    m_unlock.glowScale = 0.3f;
    animate(this, 650, Ease::CubicOut)
        .to(m_unlock.glowScale, 2)
        .to(m_unlock.pictureScale, 1.5f)
        .to(m_unlock.brightness, 1)
        .after(250)
        .inRealTime()
        .then([this] { scaleBack(); });
    line().setSlot(getType(), false);
    // Cleared and saved when the animation starts, not when it ends, so an item whose presentation
    // is cut short is not presented again.
    state().recent = false;
    Shop::instance->save(false);
}

void ItemLineSlot::scaleBack()
{
    animate(this, 350, Ease::CubicIn)
        .to(m_unlock.glowScale, 0)
        .to(m_unlock.pictureScale, 1)
        .to(m_unlock.brightness, 0)
        .inRealTime()
        .then([this] {
            m_glow->setVisible(false);
            Shop::instance->playNextItemUnlock();
        });
}

void ItemLineSlot::stopUnlock()
{
    // glowScale takes part in both halves of the animation, so its address finds whichever is
    // running. Stopping comes before the reset, or the tween would write over the fresh values.
    tweener().killTweensOf(&m_unlock.glowScale);
    m_unlock = {};
    m_glow->setVisible(false);
}
