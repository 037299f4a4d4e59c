#pragma once

#include "utils/IUpdatable.h"

#include <memory>
#include <vector>

class GameScene;
class TipObject;

/// Owns the one-time hint bubbles that point a new player to the wheel, the shop, the potions and the friends, and
/// remembers which of them are done with.
class TipsManager final : public IUpdatable {
public:
    static inline TipsManager* instance = nullptr;

    /// The managed screens must exist.
    TipsManager();
    ~TipsManager() override;

    void update(float dt) override;

    [[nodiscard]] bool hasActiveTipOnScene(const GameScene* scene) const;
    /// Ends a screen's bubbles that are fading out.
    void killShownTips(const GameScene* scene);
    /// Lets a screen's shown bubbles fade in again.
    void instaShowActiveTips(const GameScene* scene);

    void save() const;
    void load();

private:
    /// In TipType order.
    std::vector<std::unique_ptr<TipObject>> m_tips;
};
