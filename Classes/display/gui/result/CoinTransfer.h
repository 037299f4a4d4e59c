#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Node;
}
class ChestBar;
class CollectedPanel;
class MovingCoin;

/// Pays a run's score into the wallet, as flights of coins from the collected panel to the level bar. A flight never
/// carries more than the bar has room for; when it is full a chest opens, and the next flight waits for that to close.
///
/// No coin is lost or paid twice, however the screen ends: what already belonged to the player goes back to the
/// wallet, and what has been paid of the score is left out after a revive. Nor when the game is killed: the coins in
/// flight are saved with the wallet's all along, and a chest is saved as paid for only together with its prizes.
class CoinTransfer {
public:
    /// Takes out of the wallet what it holds beyond the next chest, to fly again. `screen` draws the coins.
    CoinTransfer(engine::Node& screen, CollectedPanel& source, ChestBar& bar, int unpaidScore);
    CoinTransfer(const CoinTransfer&) = delete;
    CoinTransfer& operator=(const CoinTransfer&) = delete;
    ~CoinTransfer();

    void update(float dt);

    void spawnCoins(float delay);
    void prepareToSpawnCoins(float delay) { m_pendingDelay = delay; }
    void addWonCoins(int amount);
    void onCoinLanded(int amount);
    void tryOpenChest();
    /// Lands everything that can land before the next chest.
    void finishAtOnce();

    [[nodiscard]] bool isFinished() const { return m_coinsLeft == 0 && !hasMovingCoin(); }

private:
    [[nodiscard]] bool hasMovingCoin() const;
    [[nodiscard]] int roomInBar() const;
    void endCoinMovement();
    /// Tells the wallet what is in flight, so that it is saved.
    void saveInFlight() const;

    engine::Node& m_screen;
    CollectedPanel& m_source;
    ChestBar& m_bar;
    std::vector<std::unique_ptr<MovingCoin>> m_moving;
    std::optional<float> m_pendingDelay;
    int m_coinsLeft;  ///< Not yet sent off.
    int m_flying = 0; ///< Sent off and not yet landed.
    int m_landed = 0;
    int m_held = 0;      ///< Of all those, what is not score: the wallet's excess and the chests' prizes.
    int m_revivesBefore; ///< The run's revives when the screen was made: one more means that the run goes on.
};
