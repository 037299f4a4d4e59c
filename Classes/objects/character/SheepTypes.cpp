// The part of SheepObject that needs no running character: the table of types, and building and dressing their looks.

#include "display/animation/AnimationManager.h"
#include "display/animation/TintAnimatedNode.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "objects/character/SheepData.h"
#include "objects/character/SheepHurtAnimationData.h"
#include "objects/character/SheepObject.h"

std::vector<SheepData>& SheepObject::sheepTypes = *new std::vector<SheepData>;
std::map<SheepId, SheepHurtAnimationData>& SheepObject::hurtDatas = *new std::map<SheepId, SheepHurtAnimationData>;

namespace {

/// The characters are drawn this much larger than a run shows them.
constexpr float ART_SCALE = 1.2f;

/// The black sheep's own glove goes over its hoof; every other item is held under it.
constexpr int GLOVE_SKIN = 24;
constexpr int GLOVE_DEPTH = 100'000'000;

void addFrameActions(AnimatedNode& animation, const SheepData& data)
{
    const auto continueAt = [&animation](auto end, auto start) {
        animation.addAction(static_cast<int>(end), ActionType::GotoAndPlay, static_cast<int>(start));
    };
    const auto idleStart = static_cast<int>(data.idleRanges[0].first);

    for (const int end : {data.flyEnd, data.sideHitEnd, data.jumpEnd})
        continueAt(end, data.flyStart);
    for (const FrameInterval& idle : data.uniqueIdles)
        continueAt(idle.last, idleStart);
    for (const FrameInterval& hit : data.obstacleHits)
        continueAt(hit.last, data.flyStart);
    continueAt(data.idleRanges[0].last, idleStart);
    continueAt(data.idleRanges[1].last, idleStart);
    animation.addAction(static_cast<int>(data.idleRanges[2].last), ActionType::Stop, idleStart);
}

/// None for a layer that is part of the body.
std::optional<LineKind> itemKindOf(const std::string& layerName)
{
    for (const LineKind kind : {LineKind::Hat, LineKind::Hand}) {
        if (layerName == Shop::getLayerByItemType(kind))
            return kind;
    }
    return std::nullopt;
}

/// While the player browses the shop, a locked item under the cursor takes the worn one off.
bool mayShowItem(const Shop& shop, LineKind kind, int skin)
{
    const ItemLine& line = *shop.getItemLine(kind);
    const BaseLineSlot* slot = shop.getIsActive() ? line.getCurrentSlot() : line.getSlot(skin + 1);
    return slot && !slot->isLocked();
}

} // namespace

void SheepObject::initHurtData()
{
    for (SheepId id = SheepIds::UsualSheep; id <= SheepIds::Fellwright; ++id)
        hurtDatas.insert_or_assign(id, SheepHurtAnimationData(id, SheepDescription::of(id).hurtAnimation));
}

void SheepObject::initSheepTypes()
{
    // A configuration can arrive during the splash. Start-up builds the table from it once the animations are in.
    if (!AnimationManager::instance)
        return;

    // The screens point into the table, so its records are renewed where they are.
    sheepTypes.reserve(SELECTABLE_SHEEP_COUNT);
    for (SheepId id = 0; id < SELECTABLE_SHEEP_COUNT; ++id) {
        if (id < std::ssize(sheepTypes))
            sheepTypes[id] = SheepData(id);
        else
            sheepTypes.emplace_back(id);
    }
}

bool SheepObject::layerNeedRandomLocation(SheepId id, const std::string& partName)
{
    using namespace SheepIds;
    const bool isRound = id == UsualSheep || id == BlackSheep || id == Cat1 || id == Cat3 || id == Pig;
    return isRound && partName == "body";
}

TintAnimatedNode* SheepObject::createAnimation(const SheepData* data)
{
    TintAnimatedNode* animation = TintAnimatedNode::create(data->standAnimation, getBaseFrameDelay());
    if (!animation)
        return nullptr;

    animation->enableInterpolation(true);
    animation->setPosition(data->animationOffset);
    animation->setScale(data->scale / ART_SCALE);
    addFrameActions(*animation, *data);
    animation->gotoAndPlay(data->flyStart);
    return animation;
}

std::vector<int> SheepObject::setSkins(AnimatedNode* animation, SheepData* data, bool remember)
{
    std::vector<int> comboLayers;
    const Shop* shop = Shop::instance;
    if (!shop)
        return comboLayers;

    const std::string comboId = shop->getSuperComboBySheep(data->id);
    for (int index = 0; index < std::ssize(data->layers); ++index) {
        SheepLayerData& layer = data->layers[index];
        if (layer.skins.size() < 2)
            continue;
        const std::string& layerName = animation->getAnimationData().getLayer(index).flashName;

        int skin = layer.findComboSkin(comboId, layerName);
        if (skin != SheepLayerData::HIDDEN)
            comboLayers.push_back(index);
        else if (layer.hasPlainSkin())
            skin = 0;

        const std::optional<LineKind> itemKind = itemKindOf(layerName);
        if (itemKind)
            skin = shop->getSheepLine()->getSheep(data->id)->getLayerSkin(*itemKind);

        const bool shown = skin >= 0 && (!itemKind || mayShowItem(*shop, *itemKind, skin));
        animation->setPartEnabled(index, shown);
        if (shown)
            animation->setPartSkin(index, skin);
        if (remember)
            layer.currentSkin = skin;

        if (data->id == SheepIds::BlackSheep && itemKind == LineKind::Hand)
            animation->getPart(index)->setZOrder(skin == GLOVE_SKIN ? GLOVE_DEPTH : animation->getPartZOrder(index));
    }
    return comboLayers;
}
