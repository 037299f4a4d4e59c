#pragma once

#include "display/gui/Fading.h"

class AlignedIconText;
class SpinWheel;
class TintSprite;

/// What covers the wheel while the player has no token: an offer to buy one, and one to watch a video for crystals.
/// A tap beside them leaves the wheel.
class WheelLockScreen final : public engine::Node {
public:
    explicit WheelLockScreen(SpinWheel& wheel);

    void update(float dt) override;

    void fadeIn();
    void fadeOut();
    /// Hides it at once.
    void kill();
    [[nodiscard]] float getAlpha() const { return m_alpha; }
    /// Makes the buy button glow on and off.
    void setBlinking(bool blinking);

private:
    void createOffers(SpinWheel& wheel);

    engine::Node* m_videoOffer = nullptr;
    engine::Node* m_buyOffer = nullptr;
    TintSprite* m_buyPicture = nullptr;
    AlignedIconText* m_price = nullptr;
    AlignedIconText* m_crystals = nullptr;
    float m_alpha = 0;
    bool m_blinking = false;
    Swing m_blink;
};
