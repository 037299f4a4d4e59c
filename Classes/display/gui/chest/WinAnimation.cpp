/*
 * Builds the picture of a won prize, two turning glows behind an icon with its amount, and makes
 * it pop in. The constructor starts a tween on m_displayScale rather than on the node, and
 * scaleBack() follows when it ends. update() copies that value to the node each frame and also
 * turns and pulses the glows.
 */
#include "display/gui/chest/WinAnimation.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestPrizes.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "objects/character/SheepObject.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

struct GlowLook {
    float degreesPerSecond;
    float opacity;
    float scale;
};

// Matched by index with m_glows, so both need the same length. The large, fainter glow takes 360 /
// 80 = 4.5 seconds for a turn, the small, opaque one about 1.6.
constexpr std::array<GlowLook, 2> GLOWS{{{80, 102, 4.5f}, {220, 255, 2.5f}}};
constexpr Vec2 AMOUNT_PLACE{0, -105};

Node* createCharacter()
{
    // Looks up the lowest locked character at this moment, so the picture must be made before the
    // prize is unlocked, and there must be one left to unlock.
    const SheepData& sheep = SheepObject::sheepTypes[Shop::instance->getMinLockedSheep()->getSheepId()];
    AnimatedNode* portrait = AnimatedNode::create(sheep.standAnimation);
    portrait->gotoAndStop(0);
    portrait->disablePart("hat");
    portrait->disablePart("inhand");
    return widgets::place(portrait, {.scale = 1.1f});
}

Node* createIcon(const ChestPrize& prize)
{
    if (const auto potion = ChestPrizes::potionOf(prize.reward))
        return widgets::place(PotionIcon::getSpriteByType(*potion), {.scale = 1.1f});
    // File numbers start at 1 while season indexes start at 0: index 2 gives
    // chest_collectables_small0003.png. The fixed zeros leave room for one digit.
    if (isCollectableReward(prize.reward))
        return widgets::sprite("chest_collectables_small000" + std::to_string(seasonIndex(prize.season) + 1) + ".png");
    switch (prize.reward) {
    case ChestReward::Crystall: return widgets::sprite("crystall_spin.png", {.scale = 1.3f});
    case ChestReward::Crystall2: return widgets::sprite("crystall_spin2.png", {.scale = 1.3f});
    case ChestReward::Token:
        return widgets::sprite("wheel token0001.png", {.anchor = Vec2{0.41f, 0.5f}, .scale = 1.35f});
    case ChestReward::Character: return createCharacter();
    // Both coin rewards end here, as does any reward without a case of its own.
    default: return widgets::sprite("coin_sprite.png", {.scale = 1.35f});
    }
}

} // namespace

WinAnimation* WinAnimation::create(const ChestPrize& prize)
{
    return make<WinAnimation>(prize);
}

WinAnimation::WinAnimation(const ChestPrize& prize)
{
    // Lets a fade of this node carry over to the glows, icon and amount, which are its children.
    setCascadeOpacity(true);
    for (std::size_t i = 0; i < m_glows.size(); ++i)
        m_glows[i].sprite = addChild(widgets::sprite("new_glow.png", {.opacity = GLOWS[i].opacity}));
    m_icon = addChild(createIcon(prize));
    if (prize.reward != ChestReward::Character) {
        addChild(widgets::label(
            '+' + std::to_string(prize.amount),
            {.font = 3, .outlined = true, .outline = {33, 33, 33}, .scale = 0.75f, .position = AMOUNT_PLACE}));
    }
    // Keeps the node unseen until update() first applies m_displayScale.
    setScale(0);
    // Grows past full size to 1.35 and then settles at 1. Both tweens run in real time, whereas
    // the glows follow the dt given to update().
    animate(this, 500, Ease::QuartOut).to(m_displayScale, 1.35f).inRealTime().then([this] { scaleBack(); });
}

void WinAnimation::scaleBack()
{
    animate(this, 250, Ease::QuartIn).to(m_displayScale, 1).inRealTime();
}

void WinAnimation::update(float dt)
{
    // Overwrites any scale set on the node from outside; change m_displayScale instead.
    setScale(m_displayScale);
    for (std::size_t i = 0; i < m_glows.size(); ++i) {
        Sprite& sprite = *m_glows[i].sprite;
        sprite.setRotation(sprite.getRotation() + GLOWS[i].degreesPerSecond * dt);
        sprite.setScale(m_glows[i].pulse.advance(0.22f * dt) * GLOWS[i].scale);
    }
}
