#pragma once

#include "display/gui/result/ResultSubmission.h"
#include "engine/scene/Node.h"
#include "utils/IUpdatable.h"

#include <memory>

class BestScoreBanner;
class BonusScore;
class ChestBar;
class CoinTransfer;
class CollectedPanel;
class GiftTimer;
class PhotoSharing;
class PraiseCorner;
class ResultButtons;
class ResultLeaderboard;
class ResultPhoto;
class ReviveOffer;

/// The end of a run. A photo of the death drops in over the revive offer; when the wait runs out it moves into the
/// corner and makes room for the buttons, the friends' board and the collected things, and the score flies into the
/// level bar as coins. The HUD makes it, steps it and drops it, on a revive or with the level.
class ResultMenu final : public engine::Node, public IUpdatable {
public:
    static inline ResultMenu* instance = nullptr;

    [[nodiscard]] static ResultMenu* create() { return engine::make<ResultMenu>(); }
    ResultMenu();
    ~ResultMenu() override;

    void update(float dt) override;

    /// The countdown to the next free gift, which the HUD adds as its own child.
    [[nodiscard]] engine::Node* getGiftTimer() const;
    /// The wait is over and the photo has set off for its corner.
    [[nodiscard]] bool isInCorner() const { return m_inCorner; }
    /// The notifications overlay stays away until this holds.
    [[nodiscard]] bool isPrizeNotificationEnabled() const { return m_prizeNotificationEnabled; }
    [[nodiscard]] bool isGiftButtonVisible() const;

    // The score.
    /// The current run's score with the friends bonus.
    [[nodiscard]] static int getBonusedScore();
    [[nodiscard]] int getFinalScore(bool forList) const { return m_submission.getFinalScore(forList); }

    // The coins.
    /// Has the next frame send off the next flight of coins, `delay` seconds later.
    void prepareToSpawnCoins(float delay);
    /// Coins won from a chest; they fly with the next flight.
    void addPendingCoins(int amount);
    /// A coin has landed.
    void addCoinToBar(int amount);
    void tryOpenChest();
    /// The number in the collected panel's coin entry.
    [[nodiscard]] int getTextOnCoinsLabel() const;

    // The revive offer.
    /// The revive button, and the reward of its video. A revive destroys the screen.
    void revive();
    void stopReviveTimer();

    // The photo.
    /// The part of the screen that the photo shows: around the spot where the character died when `centred`, else
    /// around `anchor`'s height. `offset` receives how far it had to be pushed to stay on the screen, negated.
    [[nodiscard]] static engine::Rect getScreenshotRect(bool centred, const engine::Node* anchor, engine::Vec2& offset);
    void shareScreenshot(bool toTwitter);

    // The exits. Each first lands all coins, and is refused when that opens a chest.
    void restartCallback(bool startNewRun);
    void prizeRestartCallback();
    void loadMainMenuAfterButtonPress();

private:
    void addDimmer();
    void addPhoto();
    void addCoins();
    void moveScreenshotIntoCorner();
    void showElements();
    void updateLeaderboard(float dt);
    void showPendingCountryPosition();
    [[nodiscard]] bool checkIfCanExit();
    void sendResultEvent(bool closedByGift) const;

    ResultSubmission m_submission;
    std::unique_ptr<CoinTransfer> m_coins;
    std::unique_ptr<ResultButtons> m_buttons;
    std::unique_ptr<PhotoSharing> m_sharing;
    engine::Ref<GiftTimer> m_giftTimer;
    engine::Node* m_dimmer = nullptr;
    ResultPhoto* m_photo = nullptr;
    BonusScore* m_bonusScore = nullptr;
    ReviveOffer* m_reviveOffer = nullptr;
    PraiseCorner* m_praise = nullptr;
    CollectedPanel* m_collected = nullptr;
    ChestBar* m_levelBar = nullptr;
    BestScoreBanner* m_bestScore = nullptr;
    ResultLeaderboard* m_leaderboard = nullptr;

    float m_panelX; ///< The collected panel and the level bar slide in together.
    float m_dimmerAlpha = 0.f;
    bool m_inCorner = false;
    bool m_elementsShown = false;
    bool m_prizeNotificationEnabled = false;
};
