#pragma once

#include "display/gui/shop/ItemRules.h"

#include <array>
#include <string>
#include <vector>

/// The four strings in which the shop is saved.
struct ShopStrings {
    std::string slots;
    std::string tipsShown;
    std::string outfits;
    std::string currentSlots;
};

/// Everything that the shop remembers between launches, apart from the nodes that show it.
struct ShopRecord {
    static constexpr std::size_t LINE_COUNT = 3;

    /// By line, then by character id or item type.
    std::array<std::vector<SlotState>, LINE_COUNT> slots;
    /// By character id.
    std::vector<bool> tipsShown;
    std::vector<Outfit> outfits;
    std::array<int, LINE_COUNT> currentSlots{};

    [[nodiscard]] ShopStrings encode() const;
    /// Overwrites what the strings have a usable value for. The lists keep their sizes, so a save made with a larger
    /// or a smaller catalogue is read as far as the two agree.
    void merge(const ShopStrings& saved);

    bool operator==(const ShopRecord&) const = default;
};
