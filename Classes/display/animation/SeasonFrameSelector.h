#pragma once

#include "display/animation/FrameSelector.h"
#include "utils/Season.h"

/// Picks each layer's skin for a season, by the conventions that the art follows: some layers have a skin for every
/// season, some only two looks, and some are in a shifted order (winter, forest, then one for Egypt and usual alike).
class SeasonFrameSelector : public FrameSelector {
public:
    explicit SeasonFrameSelector(Season season, bool shiftOrdinaryLayers = false, bool shiftAllLayers = false)
        : m_season(season), m_shiftOrdinaryLayers(shiftOrdinaryLayers), m_shiftAllLayers(shiftAllLayers)
    {}

    [[nodiscard]] int getFrame(const AnimatedNode* node, const LayerData& layer) const override;

private:
    Season m_season;
    bool m_shiftOrdinaryLayers;
    bool m_shiftAllLayers;
};
