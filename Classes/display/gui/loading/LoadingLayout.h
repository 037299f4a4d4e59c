#pragma once

#include "display/gui/Widgets.h"

/// The foot of the screen, which the loading and the sharing covers have in common.
namespace LoadingLayout {

/// The tall line keeps the descenders clear of the bar.
inline constexpr widgets::LabelStyle CAPTION{
    .lineHeight = 88, .align = engine::TextAlign::Left, .anchor = engine::Vec2{0, 0}, .position = {30, 75}};
inline constexpr float BAR_SCALE = 2.f;
inline constexpr float BAR_Y = 70.f;

} // namespace LoadingLayout
