#pragma once

#include "display/gui/Fading.h"
#include "display/gui/chest/ChestTypes.h"
#include "utils/IUpdatable.h"

#include <array>

namespace engine {
class Sprite;
}

/// The prize in the middle of the win screen: it springs up between two turning glows.
class WinAnimation final : public engine::Node, public IUpdatable {
public:
    static WinAnimation* create(const ChestPrize& prize);
    explicit WinAnimation(const ChestPrize& prize);

    void update(float dt) override;
    void scaleBack();

    /// Where won coins fly from.
    [[nodiscard]] engine::Node* getIcon() const { return m_icon; }

private:
    struct Glow {
        engine::Sprite* sprite = nullptr;
        Swing pulse{0.92f, 1.08f, 1};
    };

    std::array<Glow, 2> m_glows;
    engine::Node* m_icon = nullptr;
    float m_displayScale = 0;
};
