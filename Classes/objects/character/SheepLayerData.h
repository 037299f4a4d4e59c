#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the artist's label says about one skin of a character's part: whether it can fly off, how
/// damaged it looks, and which super combo it belongs to. A label is pieces joined by '|', such as
/// "damaged_3|fly|combo_7|layer:hat".
struct SheepPartSkinData {
    /// The combo id of a skin that belongs to no combo, and of a character that wears none.
    static constexpr const char* NO_COMBO = "-1";

    SheepPartSkinData() = default;
    explicit SheepPartSkinData(std::string_view label);

    bool canFly = false;
    bool bodyPart = true; ///< False for hats and hand-held items.
    bool damaged = false;
    bool orderDamage = false; ///< Damage leads to the next skin, not to a random worse one.
    int damageLevel = 0;
    bool canDamage = true;
    std::string layerName;
    bool layerSpecific = false; ///< A combo skin meant only for the layer named layerName.
    bool isCombo = false;
    std::string comboId = NO_COMBO;
};

/// One layer of a character's animation: its skins, the one it shows, and whether it was lost.
struct SheepLayerData {
    static constexpr int HIDDEN = -1;

    SheepLayerData() = default;
    /// Reads the skins' labels from a layer of a registered animation.
    SheepLayerData(const std::string& animationName, int layerIndex);

    /// The skins in which the part can fly off, given the one it shows.
    [[nodiscard]] std::vector<int> getFlySkins() const;
    /// The skins that look more damaged than the one it shows.
    [[nodiscard]] std::vector<int> getDamageSkins() const;
    /// The first skin of a super combo that may be used on the layer of that name, or HIDDEN.
    [[nodiscard]] int findComboSkin(const std::string& comboId, const std::string& name) const;
    [[nodiscard]] bool hasPlainSkin() const;

    bool removed = false;
    int currentSkin = 0;
    std::vector<SheepPartSkinData> skins;
};
