/*
 * Lays captioned bars over a background and drives them all from one figure. The constructor
 * builds them from a table, and setProgress() gives each the figure itself or a value derived from
 * it.
 */
#include "display/gui/parameters/ParametersPanel.h"

#include "display/gui/Widgets.h"
#include "display/gui/parameters/ParameterBar.h"

#include <algorithm>

using namespace engine;

namespace {

struct BarLayout {
    const char* caption;
    bool green;
    Vec2 position;
    Vec2 captionOffset;
};

// The rows must follow the order of the Parameter enum, because a row's index is also the bar's
// index in m_bars.
constexpr std::array<BarLayout, ParametersPanel::PARAMETER_COUNT> BARS{{
    {"Weight", false, {-264, -66}, {78, 47}},
    {"Jump\nheight", false, {-81, -66}, {78, 68}},
    {"Dynamic", false, {101, -66}, {78, 47}},
    {"Stability", true, {-262, 3}, {92, 50}},
    {"Score", true, {75, 3}, {92, 50}},
}};

} // namespace

ParametersPanel::ParametersPanel()
{
    addChild(widgets::sprite("parametrs_back.png"));
    for (std::size_t i = 0; i < BARS.size(); ++i) {
        const BarLayout& bar = BARS[i];
        m_bars[i] = addChild(widgets::place(ParameterBar::create(bar.green), {.position = bar.position, .z = 1000}));
        addChild(widgets::label(bar.caption, {.font = 0,
                                              .outlined = true,
                                              .outline = {0, 0, 0, 80},
                                              .lineHeight = 36.6667f,
                                              .scale = 0.9f,
                                              .position = bar.position + bar.captionOffset}));
    }
}

void ParametersPanel::setProgress(float progress)
{
    for (ParameterBar* bar : m_bars)
        bar->setProgress(progress);
    m_bars[Dynamic]->setProgress(1 - progress);
    // The exponent lifts the middle and keeps both ends: 0.5 becomes about 0.57. Negative input is
    // raised to 0 first, since a fractional power of it would be NaN.
    m_bars[Stability]->setProgress(std::pow(std::max(progress, 0.f), 0.8f));
}
