#pragma once

#include "display/gui/shop/ItemRules.h"

#include <vector>

class TintSprite;
struct ClipData;

/// The pictures of hats and hand-held items, which are the skins of the white sheep's "hat" and "inhand" layers.
namespace ItemPicture {

/// By item type - 1.
[[nodiscard]] const std::vector<ClipData>& clips(LineKind kind);

/// A new picture of an item, placed and scaled to fill a cell around its parent's origin.
[[nodiscard]] TintSprite* create(LineKind kind, int type);
/// The same, placed with the transform that another line has for this item type.
[[nodiscard]] TintSprite* create(LineKind kind, int type, LineKind placedAs);

} // namespace ItemPicture
