/*
 * Shows a number on a disc, shrinks long numbers to fit, and hides itself when there is nothing to
 * count.
 */
#include "display/gui/mainmenu/CountBadge.h"

#include "display/gui/Widgets.h"

#include <algorithm>

CountBadge::CountBadge(engine::Vec2 position, float scale)
{
    widgets::place(this, {.scale = scale, .position = position, .z = 100'000});
    setCascadeOpacity(true);
    addChild(widgets::sprite("circle_on_button.png", {.scale = 1.6f}));
    m_label = addChild(widgets::label("", {.outlined = true, .outline = {0, 0, 0, 100}, .kerning = 2}));
    setCount(0);
}

void CountBadge::setCount(int count)
{
    constexpr float TEXT_SCALE = 1.05f;
    constexpr float MAX_TEXT_WIDTH = 56.f;
    setVisible(count > 0);
    m_label->setText(std::to_string(count));
    // A text 40 wide would allow 1.4 and gets 1.05; one 112 wide gets 0.5.
    m_label->setScale(std::min(TEXT_SCALE, MAX_TEXT_WIDTH / m_label->getContentSize().width));
}
