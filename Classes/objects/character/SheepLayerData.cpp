/*
 * Works out from the labels of an animation's clips which skins a part has, and which of them it
 * may change to. The constructor makes one skin for each clip in the same order, so a skin's index
 * is also its clip's index. The queries for flying and damage start from the skin now shown and
 * give nothing for a lost or hidden part. They only return indices, and it is up to the caller to
 * set currentSkin.
 */
#include "objects/character/SheepLayerData.h"

#include "display/animation/AnimationManager.h"
#include "engine/core/Log.h"
#include "utils/GameUtils.h"

#include <algorithm>

namespace {

// Cuts at the first separator, so "combo_a_b" gives "a_b". Without one the result is empty.
std::string textAfter(const std::string& piece, char separator)
{
    const size_t position = piece.find(separator);
    return position == std::string::npos ? std::string() : piece.substr(position + 1);
}

bool contains(const std::string& piece, std::string_view word)
{
    return piece.find(word) != std::string::npos;
}

bool isSameOutfit(const SheepPartSkinData& a, const SheepPartSkinData& b)
{
    // Two plain skins count as the same outfit, too.
    return a.isCombo == b.isCombo && a.comboId == b.comboId;
}

template <typename Predicate>
std::vector<int> indicesWhere(const std::vector<SheepPartSkinData>& skins, Predicate wanted)
{
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(skins); ++i) {
        if (wanted(skins[i]))
            indices.push_back(i);
    }
    return indices;
}

/// None for a part that is lost or hidden.
const SheepPartSkinData* shownSkin(const SheepLayerData& layer)
{
    // Lost and hidden parts are sorted out first, so only an index past the end can fail the
    // check.
    if (layer.removed || layer.currentSkin < 0 || !engine::check(layer.currentSkin < std::ssize(layer.skins)))
        return nullptr;
    return &layer.skins[layer.currentSkin];
}

} // namespace

SheepPartSkinData::SheepPartSkinData(std::string_view label)
{
    // "fly|damaged_2" gives a skin that can fly and has damage level 2. Each piece sets the first
    // property it matches, and unknown pieces are ignored.
    for (const std::string& piece : GameUtils::split(label, '|')) {
        if (piece == "fly") {
            canFly = true;
        } else if (piece == "order_damage") {
            orderDamage = true;
        } else if (piece == "no_damage") {
            canDamage = false;
        } else if (contains(piece, "damaged")) {
            damaged = true;
            damageLevel = GameUtils::parseInt(textAfter(piece, '_'));
        } else if (contains(piece, "combo")) {
            isCombo = true;
            comboId = textAfter(piece, '_');
        } else if (contains(piece, "layer:")) {
            layerSpecific = true;
            layerName = textAfter(piece, ':');
        }
    }
}

SheepLayerData::SheepLayerData(const std::string& animationName, int layerIndex)
{
    const LayerData& layer = AnimationManager::instance->getAnimation(animationName)->getLayer(layerIndex);
    const bool isItem = layer.flashName == "hat" || layer.flashName == "inhand";
    for (const ClipData& clip : layer.clips) {
        SheepPartSkinData& skin = skins.emplace_back(clip.label);
        // Hats and things in hand can fly off whatever their label says.
        skin.canFly = skin.canFly || isItem;
        skin.bodyPart = !isItem;
    }
    if (skins.empty())
        currentSkin = HIDDEN;
}

std::vector<int> SheepLayerData::getFlySkins() const
{
    const SheepPartSkinData* shown = shownSkin(*this);
    if (!shown)
        return {};

    // An item flies off as it is; a body part may get worse on the way.
    return indicesWhere(skins, [shown](const SheepPartSkinData& skin) {
        // A body part at level 1 may leave with any flying skin of its outfit from level 1 up, but
        // not with a level 0 skin, which would mend it.
        const bool samePartNoBetter =
            shown->bodyPart && skin.bodyPart && isSameOutfit(skin, *shown) && skin.damageLevel >= shown->damageLevel;
        return skin.canFly && (&skin == shown || samePartNoBetter);
    });
}

std::vector<int> SheepLayerData::getDamageSkins() const
{
    const SheepPartSkinData* shown = shownSkin(*this);
    if (!shown || !shown->canDamage)
        return {};

    // An outfit is kept as long as it has a worse skin. After that the part falls back to plain
    // skins, still only worse ones: from level 2 it may go to a plain level 3, but not to a plain
    // level 2.
    if (shown->isCombo) {
        std::vector<int> inOutfit = indicesWhere(skins, [shown](const SheepPartSkinData& skin) {
            return isSameOutfit(skin, *shown) && skin.damageLevel > shown->damageLevel;
        });
        if (!inOutfit.empty())
            return inOutfit;
    }
    return indicesWhere(skins, [shown](const SheepPartSkinData& skin) {
        return !skin.isCombo && skin.damageLevel > shown->damageLevel;
    });
}

int SheepLayerData::findComboSkin(const std::string& comboId, const std::string& name) const
{
    // The first match wins. A skin tied to a layer counts only when the given name is that
    // layer's.
    const auto found = std::ranges::find_if(skins, [&](const SheepPartSkinData& skin) {
        return skin.isCombo && skin.comboId == comboId && (!skin.layerSpecific || skin.layerName == name);
    });
    return found == skins.end() ? HIDDEN : static_cast<int>(found - skins.begin());
}

bool SheepLayerData::hasPlainSkin() const
{
    // Also false for a layer without skins.
    return std::ranges::any_of(skins, [](const SheepPartSkinData& skin) { return !skin.isCombo; });
}
