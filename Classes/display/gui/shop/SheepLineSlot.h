#pragma once

#include "display/gui/shop/BaseLineSlot.h"
#include "utils/SheepId.h"

class AnimatedNode;
class TintAnimatedNode;
struct SheepData;

/// A character in the shop: a living preview in its outfit, or a dark figure behind a padlock.
class SheepLineSlot final : public BaseLineSlot {
public:
    static SheepLineSlot* create(BaseLine* line, LineKind kind, SheepId id);
    SheepLineSlot(BaseLine* line, LineKind kind, SheepId id);

    void update(float dt) override;
    void onMenuShow() override;
    float getSlotScale() override;
    /// Also reveals a first pair of the next character's items.
    void unlock() override;
    [[nodiscard]] int getPrice() const override;

    [[nodiscard]] SheepId getSheepId() const { return getType(); }
    [[nodiscard]] Outfit getOutfit() const { return m_outfit; }
    void setOutfit(Outfit outfit) { m_outfit = outfit; }
    /// Puts an item on, and lets the character react to it.
    void wear(LineKind kind, int itemType);
    /// The skin of the worn item of a kind; -1 for none.
    [[nodiscard]] int getLayerSkin(LineKind kind) const { return m_outfit[kind] - 1; }

    /// Whether the shop has already opened on this character to show that the player can afford it.
    [[nodiscard]] bool wasTipShown() const { return m_tipShown; }
    void setTipShown(bool shown) { m_tipShown = shown; }

private:
    [[nodiscard]] SheepData& data() const;
    void createPreview();
    void dressPreview();
    void updateLock(float dt);

    TintAnimatedNode* m_preview = nullptr;
    AnimatedNode* m_lock = nullptr;
    Outfit m_outfit;
    bool m_tipShown = false;
    float m_brightness = 0;
    /// 0 in the middle of the screen, 1 from one slot away.
    float m_remoteness = 0;
    /// Above 1 for the middle character on a tall screen.
    float m_tallScreenScale = 1;
};
