#pragma once

#include "engine/input/Menu.h"

namespace engine {
class Label;
}

/// The few seconds in which a run can be bought back: for a video the first time, unless one was watched for it
/// recently, and otherwise for a rising price in crystals.
class ReviveOffer final : public engine::Node {
public:
    ReviveOffer(int revivesSoFar, engine::MenuItem::Callback onRevive);

    void update(float dt) override;
    [[nodiscard]] bool isWaitOver() const { return m_secondsLeft <= 0; }
    void skip();
    void leave();

    /// Takes the price. False when it cannot be paid, and when a video has been started that must be watched first.
    [[nodiscard]] bool pay();

    /// Keeps a video's reward that cannot be used yet.
    void holdReward() { m_rewardHeld = true; }
    [[nodiscard]] bool hasHeldReward() const { return m_rewardHeld; }

private:
    [[nodiscard]] engine::Node* createCost() const;
    [[nodiscard]] int price() const;

    engine::Label* m_waitLabel = nullptr;
    int m_revivesSoFar;
    bool m_videoOffered;
    bool m_videoRequested = false;
    bool m_rewardHeld = false;
    float m_secondsLeft;
    float m_y;
};
