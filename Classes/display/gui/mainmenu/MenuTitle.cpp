#include "display/gui/mainmenu/MenuTitle.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Widgets.h"
#include "tween/Animate.h"

using namespace engine;

MenuTitle::MenuTitle(Node& menu)
    : m_logo(menu.addChild(
          widgets::place(AnimatedNode::create("logo anim", 0.05f),
                         {.scale = 1.6f, .position = widgets::onScreen(0.5f, 1) + Vec2{-20, -285}, .z = 300}))),
      m_prompt(menu.addChild(widgets::label("Tap to start", {.outlined = true,
                                                             .outline = {0, 0, 0, 100},
                                                             .kerning = 1,
                                                             .scale = 0.85f,
                                                             .position = widgets::onScreen(0.5f, 0.65f),
                                                             .z = 30})))
{}

void MenuTitle::reset()
{
    tweener().killTweensOf(m_lifetime);
    m_logoAlpha = 1.f;
    m_promptAlpha = 0.f;
    animate(m_lifetime, 400, Ease::QuadInOut).to(m_promptAlpha, 1.f).after(200);
}

void MenuTitle::setPrompt(std::string_view text)
{
    m_prompt->setText(text);
}

void MenuTitle::hidePrompt()
{
    tweener().killTweensOf(&m_promptAlpha);
    animate(m_lifetime, 300, Ease::QuadInOut).to(m_promptAlpha, 0.f);
}

void MenuTitle::hideLogo()
{
    tweener().killTweensOf(&m_logoAlpha);
    animate(m_lifetime, 300, Ease::QuadOut).to(m_logoAlpha, 0.f);
}

void MenuTitle::showLogo()
{
    if (m_logoAlpha >= 0.00001f)
        return;
    tweener().killTweensOf(&m_logoAlpha);
    m_logoAlpha = 0.01f;
    animate(m_lifetime, 350, Ease::QuadOut).to(m_logoAlpha, 1.f);
}

void MenuTitle::update()
{
    m_logo->setOpacity(m_logoAlpha * 255);
    m_prompt->setOpacity(m_promptAlpha * 255);
}
