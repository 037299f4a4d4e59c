/*
 * Makes item pictures from the skins of the "sheep stand" animation: clips finds the layer that
 * belongs to a line, and create takes the clip at type - 1 and fits it into a cell.
 */
#include "display/gui/shop/ItemPicture.h"

#include "display/animation/AnimationManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "utils/GameUtils.h"

namespace ItemPicture {

const std::vector<ClipData>& clips(LineKind kind)
{
    const AnimationData& sheep = *AnimationManager::instance->getAnimation("sheep stand");
    return sheep.getLayer(sheep.getLayerByFlashName(Shop::getLayerByItemType(kind))).clips;
}

TintSprite* create(LineKind kind, int type)
{
    return create(kind, type, kind);
}

TintSprite* create(LineKind kind, int type, LineKind placedAs)
{
    const std::vector<ClipData>& all = clips(kind);
    // "Nothing", a type beyond the last clip and a clip without a frame are all drawn as a cross.
    if (type <= ItemRules::NO_ITEM || type > std::ssize(all) || all[type - 1].frameName.empty())
        return widgets::tintSprite("cross.png", {.scale = 0.55f, .position = {0, -3}});

    const ClipData& clip = all[type - 1];
    // placedAs chooses only the placement; the picture itself still comes from kind. A type above
    // LAST_ITEM that has a clip shares the last transform.
    const auto& transforms = ItemLineSlot::slotTransofrms[placedAs == LineKind::Hand ? 1 : 0];
    const SlotTransform& transform = transforms[std::min(type, ItemRules::LAST_ITEM) - 1];
    constexpr float CELL_SCALE = 0.5787047f;
    return widgets::tintSprite(
        clip.frameName, {.anchor = engine::Vec2{clip.anchorX, clip.anchorY},
                         .scale = {transform.scaleX * CELL_SCALE, transform.scaleY * CELL_SCALE},
                         .rotation = transform.rotation,
                         .position = engine::Vec2{transform.x, -transform.y} * GameUtils::CONTENT_RETINA_SCALE_FACTOR});
}

} // namespace ItemPicture
