#pragma once

#include "display/gui/Widgets.h"

#include <string_view>

/// The green lettering that marks good news on the result screen.
namespace ResultStyle {

inline constexpr engine::Color GREEN{180, 255, 29};

[[nodiscard]] inline engine::Label* greenTitle(std::string_view text, float scale)
{
    return widgets::label(text,
                          {.outlined = true, .color = GREEN, .outline = {17, 143, 0}, .kerning = 2, .scale = scale});
}

} // namespace ResultStyle
