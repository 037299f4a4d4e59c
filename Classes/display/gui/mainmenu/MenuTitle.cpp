#include "display/gui/mainmenu/MenuTitle.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/MenuScenery.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float DESIGN_HEIGHT = 960;
constexpr float PROMPT_HEIGHT = 0.65f; ///< Of the screen's height.
constexpr Vec2 LOGO_FROM_TOP_CENTRE{-20, -285};

float logoY(float screenHeight)
{
    return screenHeight + LOGO_FROM_TOP_CENTRE.y;
}

/// The prompt stands at 65 % of the screen's height on the design screen, between the logo, which hangs from the top,
/// and the ledge. On a taller screen it keeps its share of the room between the two, since 65 % would put it into
/// the antlers of the taller characters, and on a shorter one it stays at 65 %, out of the logo.
Vec2 promptPosition()
{
    const float designLedge = MenuScenery::positionFor(DESIGN_HEIGHT).y;
    const float share = (PROMPT_HEIGHT * DESIGN_HEIGHT - designLedge) / (logoY(DESIGN_HEIGHT) - designLedge);
    const float height = GameUtils::screenHeight;
    const float ledge = MenuScenery::positionFor(height).y;
    return {GameUtils::screenWidth / 2, std::max(PROMPT_HEIGHT * height, ledge + share * (logoY(height) - ledge))};
}

} // namespace

MenuTitle::MenuTitle(Node& menu)
    : m_logo(menu.addChild(
          widgets::place(AnimatedNode::create("logo anim", 0.05f),
                         {.scale = 1.6f, .position = widgets::onScreen(0.5f, 1) + LOGO_FROM_TOP_CENTRE, .z = 300}))),
      m_prompt(menu.addChild(widgets::label("Tap to start", {.outlined = true,
                                                             .outline = {0, 0, 0, 100},
                                                             .kerning = 1,
                                                             .scale = 0.85f,
                                                             .position = promptPosition(),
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

void MenuTitle::update(float dt, bool promptCovered)
{
    constexpr float UNCOVER_PER_SECOND = 5;
    m_promptUncovered = faded(m_promptUncovered, !promptCovered, UNCOVER_PER_SECOND * dt);
    m_logo->setOpacity(m_logoAlpha * 255);
    m_prompt->setOpacity(m_promptAlpha * m_promptUncovered * 255);
}
