/*
 * Builds a picture button with a hint bubble whose opacity follows m_bubbleAlpha. A press sets
 * that to 1 and starts a tween back to 0, and update() applies it each frame.
 */
#include "display/gui/shop/CharacteristicIcon.h"

#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "tween/Animate.h"

#include <array>

namespace {

struct TraitLook {
    const char* picture;
    const char* description;
};

// Indexed by the value of Trait, so the rows must stay in the order of that enum.
constexpr std::array<TraitLook, 7> TRAITS{{
    {"shop_icon_chaos.png", "Unstable jump height"},
    {"shop_icon_hardness.png", "Complexity growths slowly"},
    {"shop_icon_hightH.png", "Big height of jumps"},
    {"shop_icon_hightL.png", "Low height of jumps"},
    {"shop_icon_stability.png", "Stable jump height"},
    {"shop_icon_weightH.png", "Big weight"},
    {"shop_icon_weightL.png", "Small weight"},
}};

} // namespace

CharacteristicIcon* CharacteristicIcon::create(Trait trait)
{
    return engine::make<CharacteristicIcon>(trait);
}

CharacteristicIcon::CharacteristicIcon(Trait trait)
{
    const TraitLook& look = TRAITS[static_cast<std::size_t>(trait)];
    addChild(widgets::menu({widgets::button(look.picture, [this] { showDescription(); })}));
    m_bubble = addChild(
        widgets::hintBubble(look.description, {365, 130}, {.font = 0, .maxWidth = 300}, {.position = {0, -125}}));
    m_bubble->setVisible(false);
}

void CharacteristicIcon::update(float /*dt*/)
{
    showWithAlpha(*m_bubble, m_bubbleAlpha);
}

void CharacteristicIcon::showDescription()
{
    // Without this, the tween of an earlier press would go on lowering the alpha.
    tweener().killTweensOf(this);
    m_bubbleAlpha = 1;
    // The curve starts very slowly: after 2000 of the 4000 ms only 1/32 of the opacity is gone,
    // which leaves time to read.
    animate(this, 4000, Ease::QuintIn).to(m_bubbleAlpha, 0).inRealTime();
}
