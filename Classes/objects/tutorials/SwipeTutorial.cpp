#include "objects/tutorials/SwipeTutorial.h"

#include "display/gui/Widgets.h"

using namespace engine;

namespace {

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
    prompt->setCascadeColor(true);
    Label* word = prompt->addChild(createLine("Swipe", 3, 9, 1.2f, {}));
    if (withHint) {
        const Label* hint = prompt->addChild(createLine("to avoid obstacle", 1, -1, 1, {-7, -85}));
        // Centred over the hint, and high enough for the tail of its "p".
        word->setPosition(hint->getBoundingBox().center().x - word->getBoundingBox().width / 2, 30);
    }
    return prompt;
}
