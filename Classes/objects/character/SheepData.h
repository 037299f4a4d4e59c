#pragma once

#include "objects/character/SheepDescription.h"
#include "objects/character/SheepLayerData.h"
#include "utils/config/SheepParameters.h"

#include <map>
#include <vector>

class AnimatedNode;
struct SheepHurtAnimationData;

/// One character type: its description, joined with its gameplay parameters and prices from the configuration, its
/// hurts, and the skins of its animation's layers. The screens read the records in SheepObject::sheepTypes; the
/// running character damages a copy of its own.
struct SheepData : SheepDescription {
    /// For each layer index, a list of skin indices.
    using SkinChoices = std::map<int, std::vector<int>>;

    /// An unknown id builds the white sheep.
    explicit SheepData(SheepId sheepId);

    /// The frame from which a hit against a wall plays: a harder hit unless the character is alive.
    int getSideHitFrame();
    [[nodiscard]] std::vector<int> getRemovedLayers() const;
    /// The layers that can fly off now, each with the skins that it can fly in.
    [[nodiscard]] SkinChoices getFlyLayers() const;
    /// The layers that can get worse now, each with its more damaged skins.
    [[nodiscard]] SkinChoices getDamageLayers(const AnimatedNode* animation) const;

    SheepParameters parameters;
    std::vector<int> shopValues; ///< The first is the price in coins.
    std::vector<SheepLayerData> layers;
    const SheepHurtAnimationData* hurtData = nullptr; ///< Owned by SheepObject::hurtDatas.
    int lastSideHitFrame = 0;
};
