/*
 * Builds the swipe prompt as labels under one group node and returns it, leaving the caller to
 * place it in a scene.
 */
#include "objects/tutorials/SwipeTutorial.h"

#include "display/gui/Widgets.h"

using namespace engine;

namespace {

constexpr Vec2 WORD_OVER_HINT{40, 15};
// Positions are of a label's top left corner, so the hint begins 100 units below the word: 15 -
// (-85).
constexpr Vec2 HINT{-7, -85};

Label* createLine(const char* text, int font, float kerning, float scale, Vec2 position)
{
    return widgets::label(text, {.font = font,
                                 .outlined = true,
                                 .outline = {20, 20, 20, 128},
                                 .kerning = kerning,
                                 .align = TextAlign::Left,
                                 .anchor = Vec2{0, 1},
                                 .scale = scale,
                                 .position = position});
}

} // namespace

Node* SwipeTutorial::getSwipeSprite(bool withHint)
{
    Node* prompt = widgets::group();
    // Lets a colour set on the group reach the labels.
    prompt->setCascadeColor(true);
    prompt->addChild(createLine("Swipe", 3, 9, 1.2f, withHint ? WORD_OVER_HINT : Vec2{}));
    if (withHint)
        prompt->addChild(createLine("to avoid obstacle", 1, -1, 1, HINT));
    return prompt;
}
