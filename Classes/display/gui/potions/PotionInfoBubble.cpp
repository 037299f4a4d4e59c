#include "display/gui/potions/PotionInfoBubble.h"

#include "display/FontManager.h"
#include "display/gui/Widgets.h"
#include "engine/text/RichText.h"
#include "utils/GameConfig.h"

using namespace engine;

namespace {

constexpr Size FRAME{510, 135};
constexpr float FRAME_SCALE = 0.667f;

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
    const long percent = std::lround((GameConfig::getInstance()->collectables().scorePotionMultiplier - 1) * 100);
    return {plain("      Increases your\n       score by"), stressed(' ' + std::to_string(percent) + '%'),
            plain("\nduring next gameplay")};
}

} // namespace

PotionInfoBubble::PotionInfoBubble(PotionType type, std::string_view title)
    : m_type(type), m_text(RichText::create({320, 117}))
{
    setCascadeOpacity(true);
    addChild(widgets::panel("black 9slice.png", {FRAME.width, FRAME.height + 24}, {.scale = FRAME_SCALE}));
    addChild(widgets::label(title, {.font = 0,
                                    .outlined = true,
                                    .color = {255, 204, 0},
                                    .outline = {42, 42, 65},
                                    .scale = 0.85f,
                                    .position = {0, 62}}));
    m_text->setLineHeight(39);
    addChild(widgets::place(m_text, {.scale = 0.74f, .position = {0, -2}}));
    refresh();
}

void PotionInfoBubble::refresh()
{
    m_text->setElements(describe(m_type));
}
