/*
 * Takes one card from the press through its turn to the payment. onCardPress() gets a prize from
 * the ChestMenu and starts the animation; update() watches the frame and calls giveReward() once
 * the card has turned. m_opening links the two and makes sure that one press pays once.
 * ChestMenu::instance has to exist for as long as cards can be pressed or are turning.
 */
#include "display/gui/chest/ChestCard.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/chest/ChestPrizes.h"
#include "display/gui/shop/ItemPicture.h"
#include "engine/core/Log.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

constexpr const char* FACE_LAYER = "Layer 5";
constexpr int LAST_TURNING_FRAME = 24;
constexpr Size PRESS_AREA{170, 250};

int faceSkin(const ChestPrize& prize)
{
    constexpr int FIRST_SEASONAL_SKIN = 10;
    switch (prize.reward) {
    case ChestReward::ShieldPotion: return 0;
    case ChestReward::Exp: return 1;
    case ChestReward::LuckPotion: return 2;
    case ChestReward::ScorePotion: return 3;
    case ChestReward::Token: return 4;
    case ChestReward::Crystall: return 5;
    case ChestReward::Exp2: return 6;
    case ChestReward::Crystall2: return 7;
    case ChestReward::Hat: return 8;
    case ChestReward::Hand: return 9;
    // The remaining rewards take a skin by season: season index 2 gives skin 12. For items
    // setReward() then disables this layer.
    default: return FIRST_SEASONAL_SKIN + seasonIndex(prize.season);
    }
}

} // namespace

ChestCard* ChestCard::create(int index, ChestType kind)
{
    return make<ChestCard>(index, kind);
}

ChestCard::ChestCard(int index, ChestType kind)
    : m_index(index), m_kind(kind), m_animation(addChild(AnimatedNode::create("card anim", 1 / 30.f)))
{
    for (const char* side : {"card front", "card back"})
        m_animation->setPartSkin(side, static_cast<int>(kind));
    m_animation->stopAtLastFrame();
    // Frame 0 is the face-down state, which onCardPress() takes as the sign that the card is still
    // unopened.
    m_animation->gotoAndStop(0);
    m_animation->setVisible(false);

    MenuItem* pressArea = widgets::invisibleButton([this] { onCardPress(); });
    widgets::stretch(*pressArea, PRESS_AREA);
    addChild(widgets::menu({pressArea}));
}

void ChestCard::update(float /*dt*/)
{
    // Compares with greater than, as a long step can jump over a frame. The animation rests beyond
    // this frame afterwards, so without m_opening each later update would pay again.
    if (m_opening && m_animation->getCurrentFrame() > LAST_TURNING_FRAME)
        giveReward();
    m_animation->setOpacity(m_alpha * 255);
}

void ChestCard::appear()
{
    m_animation->setVisible(true);
}

bool ChestCard::isTurning() const
{
    return m_animation->isPlaying();
}

void ChestCard::onCardPress()
{
    // A turned card is past frame 0 and ignores further presses. Right after a press the frame is
    // still 0, but then canOpenCard() refuses because this card is turning.
    if (m_animation->getCurrentFrame() != 0 || !ChestMenu::instance->canOpenCard())
        return;
    // The face has to be ready before the turn brings it into view.
    setReward();
    m_animation->gotoAndPlay(0, true);
    m_opening = true;
    log("open card %d", m_index);
}

void ChestCard::setReward()
{
    // This also makes the card the menu's current one, which collecting the prize later depends
    // on.
    m_prize = ChestMenu::instance->drawPrizeFor(*this);
    m_animation->setPartSkin(FACE_LAYER, faceSkin(m_prize));
    if (!isItemReward(m_prize.reward))
        return;
    // An item has no skin of its own on the face, so its picture is hung on the layer's part
    // instead.
    m_animation->disableSprite(FACE_LAYER);
    m_animation->getPart(FACE_LAYER)
        ->addChild(widgets::group({.scale = 0.85f, .position = {2, -2}}))
        ->addChild(ItemPicture::create(ChestPrizes::lineOf(m_prize.reward), m_prize.itemType));
}

void ChestCard::giveReward()
{
    if (!std::exchange(m_opening, false))
        return;
    ChestPrizes::pay(m_prize);
    ChestMenu::instance->playWinAnimation(m_prize);
}

void ChestCard::prepareToHide()
{
    // The tween changes m_alpha alone; update() has to keep running for the card to fade visibly.
    animate(this, 750, Ease::ExpoOut).to(m_alpha, 0).inRealTime();
}
