#pragma once

#include "objects/GameObject.h"

#include <string_view>

namespace engine {
class Label;
}
class AnimatedNode;

/// A caption that springs up in the shop when a character wears a complete outfit of its own.
class ComboText final : public GameObject {
public:
    /// The plain style says that there is an outfit, the super style gives its name.
    enum class Style { Plain, Super };

    ComboText(GameScene& shop, engine::Vec2 position, Style style);

    void update(float dt) override;
    void show(std::string_view text);
    void hide();

private:
    AnimatedNode* m_animation;
    engine::Label* m_label = nullptr;
    float m_alpha = 1; ///< Made rewound, where the animation shows nothing yet.
    bool m_hiding = false;
};
