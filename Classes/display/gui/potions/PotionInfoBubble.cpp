/*
 * Builds a bubble out of a scaled frame, a title and a rich text, and words the text for one kind
 * of potion. The constructor lays the nodes out once and ends in refresh(), which fills the text
 * through describe() and may be called again later. Of the three wordings only the score potion's
 * reads the configuration, so it alone can change between calls.
 */
#include "display/gui/potions/PotionInfoBubble.h"

#include "display/FontManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/potions/PotionsInk.h"
#include "engine/text/RichText.h"
#include "utils/GameConfig.h"

using namespace engine;

namespace {

// The three bubbles stand 120 units apart beside their icons and may all show at once, so that a bubble with its
// title stays within that height; the title sits on the frame's top edge.
constexpr Size FRAME{510, 135}; ///< Before its scale.
constexpr float FRAME_SCALE = 0.667f;
constexpr float TITLE_Y = 50;
constexpr float TEXT_Y = -9;
constexpr float TEXT_SCALE = 0.74f;
constexpr float TEXT_LINE_HEIGHT = 36;

RichText::Element plain(std::string text)
{
    return {std::move(text), FontManager::getConfig(0, false), Color::WHITE};
}

RichText::Element stressed(std::string text)
{
    return {std::move(text), FontManager::getConfig(0, false), {157, 250, 33}};
}

std::vector<RichText::Element> describe(PotionType type)
{
    if (type == PotionType::Luck)
        return {stressed(" Increases"), plain(" chances of\n   cool item spawning\nwhile playing the game")};
    if (type == PotionType::Shield)
        return {plain("   Gives you a "), stressed("shield"), plain("\n      which protects\n           from fail")};
    // A multiplier of 1.15 reads as 15%. The rounding matters: in floating point (1.15 - 1) * 100
    // can land just under 15, and cutting it off would show 14.
    const long percent = std::lround((GameConfig::getInstance()->collectables().scorePotionMultiplier - 1) * 100);
    return {plain("      Increases your\n       score by"), stressed(' ' + std::to_string(percent) + '%'),
            plain("\nduring next gameplay")};
}

} // namespace

PotionInfoBubble::PotionInfoBubble(PotionType type, std::string_view title)
    : m_type(type), m_text(RichText::create({320, 117}))
{
    setCascadeOpacity(true);
    addChild(widgets::panel("black 9slice.png", FRAME, {.scale = FRAME_SCALE}));
    addChild(widgets::label(title, {.font = 0,
                                    .outlined = true,
                                    .color = {255, 204, 0},
                                    .outline = POTIONS_INK,
                                    .scale = 0.85f,
                                    .position = {0, TITLE_Y}}));
    m_text->setLineHeight(TEXT_LINE_HEIGHT);
    // The scale brings the text's 320 by 117 box down to about 237 by 87, within the frame's 340
    // by 90.
    addChild(widgets::place(m_text, {.scale = TEXT_SCALE, .position = {0, TEXT_Y}}));
    refresh();
}

void PotionInfoBubble::refresh()
{
    m_text->setElements(describe(m_type));
}
