/*
 * Flows differently styled elements into a box whose size is set from outside. layOutContent()
 * rebuilds the block from the elements, and draw() shifts it to the place that getTextBounds()
 * computes.
 */
#include "engine/text/RichText.h"

#include "engine/core/Engine.h"
#include "engine/text/Fonts.h"

namespace engine {

RichText::RichText(Size box, std::vector<Element> elements)
{
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(box);
    setElements(std::move(elements));
}

void RichText::setElements(std::vector<Element> elements)
{
    m_elements = std::move(elements);
    invalidateContent();
}

std::string RichText::getText() const
{
    std::string text;
    for (const Element& element : m_elements)
        text += element.text;
    return text;
}

void RichText::setAlignment(TextAlign align)
{
    m_style.align = align;
    invalidateContent();
}

void RichText::setLineHeight(float height)
{
    m_style.lineHeight = height;
    invalidateContent();
}

void RichText::layOutContent()
{
    std::vector<TextRun> runs;
    for (const Element& element : m_elements)
        runs.push_back({&fonts().getTrueType(element.font), element.text, element.color});
    // Taken afresh at each layout, so wrapping follows the current box. A width of 0 turns it off.
    m_style.maxLineWidth = getContentSize().width;
    m_block = TextBlock(runs, m_style);
}

Rect RichText::getTextBounds() const
{
    const Size box = getContentSize();
    const Size lines = m_block.getSize();
    // The block aligns lines only within its widest one, so the rest of the box is shared out
    // here. Centred lines of 120 by 40 in a box of 200 by 100 start at x = 40 and y = 60, touching
    // the top.
    return {(box.width - lines.width) * shareLeftOf(m_style.align), box.height - lines.height, lines.width,
            lines.height};
}

void RichText::draw(Renderer& renderer, const DrawState& state)
{
    const Rect lines = getTextBounds();
    const Transform toTop{.tx = lines.x, .ty = lines.y};
    m_block.draw(renderer, {state.transform * toTop, state.color}, Color::WHITE, Color::BLACK);
}

} // namespace engine
