#pragma once

#include "engine/scene/Node.h"

/// The red splash in the top right corner, and the word of praise for the character's injuries that is stamped on it.
/// Both obey the violence setting.
class PraiseCorner final : public engine::Node {
public:
    /// `photoSize` sets how far away the word starts.
    PraiseCorner(float damage, engine::Size photoSize);

    void update(float dt) override;
    void showSplash();
    void stampWord();

private:
    engine::Node* m_splash;
    engine::Node* m_word = nullptr;
    float m_splashAlpha = 0.f;
    float m_wordAlpha = 0.f;
    float m_wordScale = 3.f;
    float m_wordRotation = -45.f;
    engine::Vec2 m_wordOffset;
    float m_restingOffsetX = 0.f;
};
