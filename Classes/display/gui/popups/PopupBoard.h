#pragma once

#include "display/gui/Widgets.h"

/// The framed board of a popup. Its frame is drawn fine, because texts and buttons come close to its edge.
[[nodiscard]] inline engine::Node* createPopupBoard(engine::Size size, engine::Vec2 position = {})
{
    constexpr float FRAME_SCALE = 0.65f;
    return widgets::panel("bonus 9slice.png", size / FRAME_SCALE, {.scale = FRAME_SCALE, .position = position});
}
