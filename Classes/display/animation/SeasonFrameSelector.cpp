/*
 * Maps a layer and a season to a skin index through a chain of tests on the layer's flash name, in
 * which the first match wins.
 */
#include "display/animation/SeasonFrameSelector.h"

#include "display/animation/AnimationData.h"

#include <array>

namespace {

// Indexed by seasonIndex; the first and last seasons share skin 2.
constexpr std::array<int, SEASON_COUNT> SHIFTED_SKINS = {2, 0, 1, 2};

bool hasSkinPerSeason(const std::string& name)
{
    // Any two-character name that begins with "t" counts, such as "t1".
    const bool isTile = name.size() == 2 && name.front() == 't';
    return isTile || name == "rock" || name == "gradient" || name == "grass" || name == "back";
}

} // namespace

int SeasonFrameSelector::getFrame(const AnimatedNode* /*node*/, const LayerData& layer) const
{
    const int season = seasonIndex(m_season);
    const std::string& name = layer.flashName;

    // The order of the tests is the rule: this flag overrides every name, while the other shift
    // flag comes after "transfer", "stick" and "dust" and so leaves those alone.
    if (m_shiftAllLayers)
        return SHIFTED_SKINS[season];
    // Relies on the order of the Season enumerators, not just on their names.
    if (name == "transfer" || name == "stick")
        return m_season >= Season::Forest ? 1 : 0;
    if (name == "dust")
        return season;
    if (m_shiftOrdinaryLayers)
        return SHIFTED_SKINS[season];
    if (hasSkinPerSeason(name))
        return season;
    if (name == "shadow")
        return m_season == Season::Winter ? 0 : 1;
    return layer.animation && layer.animation->name == "birds back" ? season : 0;
}
