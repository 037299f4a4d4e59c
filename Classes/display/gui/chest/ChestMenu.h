#pragma once

#include "display/gui/GameScene.h"
#include "display/gui/chest/ChestTypes.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class ChestCard;
class ChestNode;
class WinScreen;

/// The screen on which a chest is opened, over the result screen or the wheel. A tap opens the chest, a tap on each of
/// its cards draws and pays a reward, and the screen slides away once all of them are collected. A character chest
/// goes straight to its prize.
class ChestMenu final : public GameScene {
public:
    static inline ChestMenu* instance = nullptr;

    ChestMenu();
    ~ChestMenu() override;

    void show() override;
    void hide() override;
    void update(float dt) override;
    /// Does nothing: a chest is left by collecting its prizes.
    void onBackPress(engine::Key) override {}

    /// Dresses the chest and draws the kinds of its cards.
    void setChestType(ChestType type);
    [[nodiscard]] ChestType getChestType() const { return m_type; }
    [[nodiscard]] bool isCharacterChest() const { return m_type == ChestType::Character; }
    void onChestPress();

    /// The cards that have left the chest.
    [[nodiscard]] std::vector<ChestCard*> getCards() const;
    [[nodiscard]] bool hasOpeningCard() const;
    [[nodiscard]] bool canOpenCard() const;
    /// Makes a card that is being turned the current one, and draws its prize.
    ChestPrize drawPrizeFor(ChestCard& card);

    void playWinAnimation(const ChestPrize& prize);
    /// The Collect button.
    void collectItem();
    void closeWinScreen();
    void closeWinScreenIn(float seconds);
    void killWinScreen();

    void playCoinsAnimation(int coins);
    void killCoins();
    /// Flying coins have reached the win screen's counter.
    void addLastCoins(int coins);
    /// Sets that counter to the coins that the player has.
    void updateWinCoins();
    /// Does nothing: the counter grows through addLastCoins().
    void addCoinToWinCoins(int) {}

    void setHideTimer();
    void prepareToHide();
    void killMenu();

private:
    [[nodiscard]] static ChestType chooseChestType();
    void showLight();
    void removeCards();
    void dealCards();
    void revealCard(ChestCard& card);
    void collectCharacter();
    void updateTimers(float dt);

    engine::Sprite* m_dimmer = nullptr;
    ChestNode* m_chest = nullptr;
    engine::Label* m_levelLabel = nullptr;
    WinScreen* m_winScreen = nullptr;

    ChestType m_type = ChestType::Wooden;
    std::vector<ChestType> m_cardKinds;
    /// One place for each card of the opened chest; null until that card comes out.
    std::vector<ChestCard*> m_cards;
    ChestCard* m_currentCard = nullptr;
    bool m_itemAllowed = true;
    bool m_cardsOut = false;
    bool m_collecting = false;
    bool m_leaving = false;

    float m_chestY = 0;
    float m_alpha = 0;
    float m_levelLabelAlpha = 1;
    /// Seconds; off unless above 0.
    float m_closeTimer = -1;
    float m_hideTimer = -1;
};
