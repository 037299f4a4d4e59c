#pragma once

#include "display/gui/Fading.h"
#include "display/gui/GameScene.h"
#include "display/gui/chest/ChestTypes.h"
#include "display/gui/wheel/WheelRules.h"

#include <array>

namespace engine {
class MenuItem;
class Sprite;
} // namespace engine
class AlignedIconText;
class WheelLights;
class WheelLockScreen;
class WheelSector;
enum class Ease;

/// The wheel of fortune. A tap or a swipe spends a token and spins it; it slows down, snaps to the sector under the
/// arrow and opens the chest screen with that sector's chest. Without tokens an overlay offers ways to get one.
/// SpinWheel.cpp is the screen; SpinWheelMotion.cpp is the spin itself.
class SpinWheel final : public GameScene {
public:
    static constexpr int amountOfSectors = WheelRules::SECTOR_COUNT;
    static constexpr float sectorAngle = WheelRules::SECTOR_ANGLE;
    static constexpr float WHEEL_RADIUS = 260;
    static inline SpinWheel* instance = nullptr;

    SpinWheel();
    ~SpinWheel() override;

    void show() override;
    void hide() override;
    void update(float dt) override;
    void onSpeedGesture(const CollectData& data) override;
    void onBackPress(engine::Key key) override;
    /// Leaves for the shop when there are new items to see, else for the main menu.
    void close();
    /// The same from a button, which does not answer under the notification warning.
    void onClosePress();

    /// +1 is clockwise. Returns false when the wheel cannot turn now.
    bool rotate(int direction);
    [[nodiscard]] bool canRotate() const;
    /// Keeps the wheel still for a moment, so that the tap that closes a notice does not also spin it.
    void lockRotation(float seconds) { m_rotationLock = seconds; }
    [[nodiscard]] static bool hasTokens();
    [[nodiscard]] static bool hasTokensOrMoneyToRotate() { return hasTokens(); }
    [[nodiscard]] bool getIsRotating() const { return m_rotating; }
    /// The latest spin was one of those that always win a golden chest.
    [[nodiscard]] bool isGoldenForced() const { return m_goldenForced; }

    [[nodiscard]] float getAngle() const;
    [[nodiscard]] WheelSector* getSectorByAngle(float angle) const;
    void setRandomPrizes(bool instant);
    void playWinAnimation(ChestType chest);
    [[nodiscard]] ChestType getWonChestType() const { return m_wonChest; }
    void killCoins();

    [[nodiscard]] bool needShowBuyLockScreen() const;
    void showBuyLockscreen();
    void hideBuyLockscreen();
    void killLockscreen();
    void buyToken();
    void buyFreeToken();

private:
    void createWheel();
    void createControls();
    void createSwipeHint();
    void updateControls(float dt);
    void updateSwipeHint(float dt);

    void onTouchBegan();
    void onTouchEnded();
    void startMotion(WheelRules::Motion motion, Ease ease, void (SpinWheel::*onEnd)());
    void skipRotation();
    void moveToClosestSector();
    void stopRotation();
    void stopRotationAndWin();
    void report(const char* name, const char* action) const;

    engine::Node* m_wheel = nullptr;
    engine::Sprite* m_rim = nullptr;
    std::array<WheelSector*, amountOfSectors> m_sectors{};
    WheelLights* m_lights = nullptr;
    WheelLockScreen* m_lockScreen = nullptr;
    engine::Node* m_tokenPlate = nullptr;
    AlignedIconText* m_tokenText = nullptr;
    engine::MenuItem* m_closeButton = nullptr;
    AnimatedNode* m_swipeHint = nullptr;

    WheelRules::Motion m_motion;
    /// How much of the motion is done, from 0 to 1.
    float m_progress = 0;
    float m_spinTimeLeft = 0;
    bool m_rotating = false;
    bool m_skipped = false;
    bool m_goldenForced = false;
    WheelSector* m_lastWinSector = nullptr;
    ChestType m_wonChest = ChestType::Wooden;

    float m_touchTime = 0;
    float m_rotationLock = 0;
    float m_idleTime = 0;
    Swing m_closePulse{0.94575f, 1.00425f};
};
