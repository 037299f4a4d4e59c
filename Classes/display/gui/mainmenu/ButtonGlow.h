#pragma once

#include "engine/scene/Sprite.h"

/// The slowly turning rays behind a button that wants pressing. Its owner places and updates it.
class ButtonGlow final : public engine::Sprite {
public:
    [[nodiscard]] static ButtonGlow* create(float scale) { return engine::make<ButtonGlow>(scale); }
    explicit ButtonGlow(float scale);

    void update(float dt) override;
};
