/*
 * Joins a character's fixed description with its configuration values, hurts and one entry for
 * each layer of its stand animation. The layer queries read the current state of those entries and
 * answer with indices, so an entry's place in the list must stay its layer's index in the
 * animation.
 */
#include "objects/character/SheepData.h"

#include "display/animation/AnimatedNode.h"
#include "display/animation/AnimationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "objects/character/SheepObject.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

namespace {

// Keeps only the layers that offer a skin, so a layer missing from the map has no choice at
// present.
SheepData::SkinChoices collectChoices(const std::vector<SheepLayerData>& layers,
                                      std::vector<int> (SheepLayerData::*skinsOf)() const)
{
    SheepData::SkinChoices choices;
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (std::vector<int> skins = (layers[i].*skinsOf)(); !skins.empty())
            choices.emplace(i, std::move(skins));
    }
    return choices;
}

} // namespace

SheepData::SheepData(SheepId sheepId) : SheepDescription(SheepDescription::of(sheepId))
{
    const GameConfig& config = *GameConfig::getInstance();
    // The id comes from the description, not the argument, so an unknown id also gets the white
    // sheep's parameters. An id beyond the configured characters keeps the defaults.
    if (id < std::ssize(config.sheep().characters))
        parameters = config.sheep().characters[id];

    shopValues = config.getShopValues(name);
    if (id < SELECTABLE_SHEEP_COUNT)
        engine::check(!shopValues.empty(), "index out of range in getObjectAtIndex()");

    if (const auto hurts = SheepObject::hurtDatas.find(id); hurts != SheepObject::hurtDatas.end())
        hurtData = &hurts->second;

    if (const AnimationData* animation = AnimationManager::instance->getAnimation(standAnimation)) {
        for (int i = 0; i < animation->getLayerCount(); ++i)
            layers.emplace_back(standAnimation, i);
    }

    // The description is a fresh copy for each record, so scaling in place does not compound: at
    // factor 2 an offset of -130 becomes -260.
    for (SheepOffsetRecord& record : offsetRecords)
        record.offset = record.offset * engine::view().getContentScaleFactor();
}

int SheepData::getSideHitFrame()
{
    const bool alive = SheepObject::instance && !SheepObject::instance->isDead();
    // No character at all counts as not alive. A character without obstacle hits falls back on its
    // side hit.
    if (alive || obstacleHits.empty())
        lastSideHitFrame = sideHitStart;
    else
        lastSideHitFrame = static_cast<int>(obstacleHits[GameUtils::drawModulo(std::ssize(obstacleHits))].first);
    return lastSideHitFrame;
}

std::vector<int> SheepData::getRemovedLayers() const
{
    std::vector<int> removed;
    for (int i = 0; i < std::ssize(layers); ++i) {
        if (layers[i].removed)
            removed.push_back(i);
    }
    return removed;
}

SheepData::SkinChoices SheepData::getFlyLayers() const
{
    return collectChoices(layers, &SheepLayerData::getFlySkins);
}

SheepData::SkinChoices SheepData::getDamageLayers(const AnimatedNode* animation) const
{
    // Every index returned must exist in the given animation, so one with too few layers gets no
    // choices.
    if (!engine::check(std::ssize(layers) <= animation->getAnimationData().getLayerCount()))
        return {};
    return collectChoices(layers, &SheepLayerData::getDamageSkins);
}
