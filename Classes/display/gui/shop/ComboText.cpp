/*
 * Plays a caption animation in the shop and fades it out on request. show() and hide() only set
 * m_alpha or start its tween, and update() applies the value to the animation each frame.
 */
#include "display/gui/shop/ComboText.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/shop/Shop.h"
#include "tween/Animate.h"

namespace {

constexpr float HIDE_MS = 200;

constexpr widgets::LabelStyle PLAIN_LABEL{
    .outlined = true, .color = {102, 156, 252}, .outline = engine::Color::WHITE, .scale = 0.8f, .rotation = -9};
constexpr widgets::LabelStyle SUPER_LABEL{
    .outlined = true, .color = {236, 206, 26}, .outline = {81, 9, 1}, .scale = 0.95f};

} // namespace

ComboText::ComboText(GameScene& shop, engine::Vec2 position, Style style)
    : GameObject(nullptr, &shop),
      m_animation(AnimatedNode::create(style == Style::Super ? "Outfit combo2 anim" : "Outfit combo anim", 1 / 30.f))
{
    // The label hangs on a part of the animation, so it takes on that part's movement.
    m_label = m_animation->getPart(0)->addChild(
        widgets::label("outfit combo!", style == Style::Super ? SUPER_LABEL : PLAIN_LABEL));
    m_animation->stopAtLastFrame();
    m_animation->gotoAndStop(0);
    m_animation->setVisible(false);
    m_animation->setPosition(position);
    shop.addChild(m_animation, 10000);
    shop.addAnimatedNode(m_animation);
    init(m_animation);
    setObjectType(GameObjectType::ComboText);
}

void ComboText::update(float dt)
{
    GameObject::update(dt);
    showWithAlpha(*m_animation, m_alpha);
}

void ComboText::show(std::string_view text)
{
    m_label->setText(text);
    // A fade begun by hide() would otherwise go on and make the new caption vanish.
    tweener().killTweensOf(this);
    m_hiding = false;
    m_alpha = 1;
    // The caption springs up only in an open shop that has finished appearing. Otherwise it goes
    // straight to its final frame.
    if (Shop::instance->getIsActive() && !Shop::instance->isShowing())
        m_animation->gotoAndPlay(0, true);
    else
        m_animation->gotoAndStop(m_animation->getLastFrame());
}

void ComboText::hide()
{
    // Repeated calls do not restart the fade. The flag stays set until show() clears it.
    if (!std::exchange(m_hiding, true))
        animate(this, HIDE_MS, Ease::CubicInOut).to(m_alpha, 0).inRealTime();
}
