/*
 * Celebrates one won prize over the chest screen with a dimmer, fireworks, a caption and a collect
 * button. Tweens write to plain float fields, and update() copies these to the nodes, so a changed
 * value shows at the next update(). present() calls kill() to clear the previous prize, then
 * either unwraps an item out of the present or adds a WinAnimation, so at most one of m_item and
 * m_prize is set. fadeOut() ends in kill() too.
 */
#include "display/gui/chest/WinScreen.h"

#include "display/animation/AnimatedNode.h"
#include "display/fx/FireworkParticle.h"
#include "display/gui/AlignedIconText.h"
#include "display/gui/GameScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestPrizes.h"
#include "display/gui/chest/WinAnimation.h"
#include "display/gui/shop/ItemPicture.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

// Delay before the item's tweens start, which leaves the present time to open.
constexpr float UNWRAP_MS = 1000;
constexpr float ITEM_SCALE = 2;

enum Depth { PRIZE = 1, TEXTS = 2 };

/// The present stands here, and the rest is laid out around it.
Vec2 presentPlace()
{
    return widgets::onScreen(0.5f, 0.38f);
}

const char* captionOf(ChestReward reward)
{
    switch (reward) {
    case ChestReward::ShieldPotion: return "You won shield potion!";
    case ChestReward::LuckPotion: return "You won luck potion!";
    case ChestReward::ScorePotion: return "You won score potion!";
    case ChestReward::Exp:
    case ChestReward::Exp2: return "You won expierence!";
    case ChestReward::Crystall:
    case ChestReward::Crystall2: return "You won crystalls!";
    case ChestReward::Hat:
    case ChestReward::Hand: return "You won new item!";
    case ChestReward::Token: return "You won spin!";
    case ChestReward::Character: return "You won new character!";
    default: return "";
    }
}

} // namespace

WinScreen::WinScreen(GameScene& screen, std::function<void()> onCollect) : m_screen(screen)
{
    // Lets the single setOpacity() in update() fade the children as well.
    setCascadeOpacity(true);
    setVisible(false);
    addChild(widgets::dimmer(216));
    m_fireworks = addChild(widgets::group());

    m_present = addChild(
        widgets::place(AnimatedNode::create("present anim", 1 / 30.f), {.scale = 1.5f, .position = presentPlace()}));
    m_present->disablePart("Layer 6");
    // finishUnwrapping() takes a present that no longer plays for an opened one, so the animation
    // must not loop.
    m_present->stopAtLastFrame();
    screen.addAnimatedNode(m_present);
    m_itemHolder = addChild(widgets::group({.position = presentPlace() + Vec2{0, 180}, .z = PRIZE}));

    m_coinCounter = AlignedIconText::create(widgets::sprite("coin_sprite.png", {.scale = 0.7f}),
                                            widgets::label("0", {.outlined = true}), TextAlign::Center);
    m_coinCounter->setSpacing(8);
    addChild(widgets::place(m_coinCounter, {.position = widgets::onScreen(0.5f, 1) - Vec2{0, 60}, .z = TEXTS}));
    m_caption = addChild(
        widgets::label("", {.font = 2, .outlined = true, .outline = {70, 3, 7}, .lineHeight = 68, .z = TEXTS}));

    MenuItem* button =
        widgets::button("button collect large.png", std::move(onCollect), {.pressed = 0.3f, .scale = 0.9f});
    const Size size = button->getContentSize();
    widgets::withCaption(button, "Collect",
                         {.font = 2,
                          .outlined = true,
                          .outline = widgets::PLUM,
                          .scale = 0.85f,
                          .position = {size.width / 2, size.height / 2 + 6}});
    m_collectButton = addChild(widgets::menu({button}, presentPlace() - Vec2{0, 110}, TEXTS));
}

void WinScreen::update(float dt)
{
    setOpacity(m_alpha * 255);
    showWithAlpha(*m_collectButton, m_collectOffered ? m_collectAlpha : 0);
    if (m_prize)
        m_prize->update(dt);
    m_itemHolder->setScale(m_itemScale);
    if (m_item)
        m_item->setBrightness(m_itemBrightness);
}

void WinScreen::present(const ChestPrize& prize)
{
    // Also hides the screen and zeroes the alphas, so it has to come before the setup below.
    kill();
    if (isItemReward(prize.reward))
        unwrapItem(prize);
    else
        m_prize = addChild(widgets::place(WinAnimation::create(prize),
                                          {.scale = 0, .position = widgets::onScreen(0.5f, 0.5f), .z = PRIZE}));
    showCaption(prize.reward);
    m_coinCounter->setVisible(isCoinReward(prize.reward));
    FireworkParticle::spawnParticles(widgets::onScreen(0.5f, 0.2f), m_fireworks, 18, &m_screen, 0.25f);

    setVisible(true);
    animate(this, 300, Ease::QuadInOut).to(m_alpha, 1).inRealTime();
    // The button's alpha is full 500 ms after the start, yet update() keeps it at 0 until
    // setCollectOffered(true).
    animate(this, 300, Ease::CubicInOut).to(m_collectAlpha, 1).after(200).inRealTime();
}

void WinScreen::unwrapItem(const ChestPrize& prize)
{
    m_present->setVisible(true);
    m_present->gotoAndPlay(0, true);
    m_item = m_itemHolder->addChild(ItemPicture::create(ChestPrizes::lineOf(prize.reward), prize.itemType));
    // At scale 0 the item stays unseen while the present opens. It has its full size at 1000 + 600
    // = 1600 ms and loses its extra brightness by 1800 ms.
    m_itemScale = 0;
    m_itemBrightness = 1;
    animate(this, 600, Ease::CubicOut).to(m_itemScale, ITEM_SCALE).after(UNWRAP_MS).inRealTime();
    animate(this, 800, Ease::CubicIn).to(m_itemBrightness, 0).after(UNWRAP_MS).inRealTime();
}

void WinScreen::showCaption(ChestReward reward)
{
    const bool item = isItemReward(reward);
    const float scale = std::min(GameUtils::screenFactor, 1.f);
    m_caption->setText(captionOf(reward));
    // With a screenFactor of 1 an item's caption stands 340 + 60 = 400 above the present, other
    // captions 310.
    m_caption->setPosition(presentPlace() + Vec2{0, item ? 340 + 60 * GameUtils::screenFactor : 310});
    // On a tall screen the prize in the middle would reach it.
    m_caption->setPositionY(std::max(m_caption->getPositionY(), GameUtils::screenHeight / 2 + 190));
    m_caption->setOpacity(item ? 190 : 255);
    m_caption->setScale(scale);
    // The limit applies before the label's own scale. At scale 0.8 it is 1.125 screen widths,
    // which come out as 0.9 on the screen.
    m_caption->setMaxLineWidth(0.9f * GameUtils::screenWidth / scale);
}

// Jumps to the state that the present's animation and both item tweens would reach. A present that
// does not play, as after kill() or for a prize without one, gives false and changes nothing.
bool WinScreen::finishUnwrapping()
{
    if (!m_present->isPlaying())
        return false;
    m_present->gotoAndStop(m_present->getLastFrame());
    // Stopped by field, so that the fades of m_alpha and m_collectAlpha run on. A tween left alive
    // would overwrite the final values set below.
    tweener().killTweensOf(&m_itemScale);
    tweener().killTweensOf(&m_itemBrightness);
    m_itemScale = ITEM_SCALE;
    m_itemBrightness = 0;
    return true;
}

void WinScreen::fadeOut()
{
    tweener().killTweensOf(&m_alpha);
    animate(this, 350, Ease::QuadInOut).to(m_alpha, 0).inRealTime().then([this] { kill(); });
}

// Brings the screen back to its idle state. m_coins and m_collectOffered keep their values.
void WinScreen::kill()
{
    // Comes first, since a running tween would write to the alphas again after they are zeroed.
    tweener().killTweensOf(this);
    setVisible(false);
    m_alpha = m_collectAlpha = 0;
    m_screen.destroyObjectsByType(GameObjectType::Particle);

    m_present->gotoAndStop(0);
    m_present->setVisible(false);
    GameUtils::destroySprite(std::exchange(m_item, nullptr));
    GameUtils::destroySprite(std::exchange(m_prize, nullptr));
    // Carries the zeroed alphas over to the nodes now instead of at the next step. Both prize
    // pointers are null by then, so no destroyed node is touched.
    update(0);
}

void WinScreen::setCoins(int coins)
{
    m_coins = coins;
    m_coinCounter->setText(std::to_string(coins));
}

// Needs a prize shown by a WinAnimation: m_prize is null for hats and hand-held items, before
// present() and after kill().
Node* WinScreen::getCoinSource() const
{
    return m_prize->getIcon();
}

Node* WinScreen::getCoinTarget() const
{
    return m_coinCounter->getIcon();
}
