#pragma once

#include "objects/GameObject.h"

/// A reward's token that pops out of the character, shoots toward the top of the screen, is reined in, hangs for a
/// moment, and then darts off to where such rewards are kept.
class JumpInfoObject : public GameObject {
public:
    void update(float dt) override;
    /// Keeps it inside the screen until it darts off.
    void setPos(float newX, float newY) override;

protected:
    /// `finishDelay` is how many seconds it hangs.
    JumpInfoObject(engine::Vec2 position, float scale, float finishDelay = 0);

    /// Above the top of the screen, unless overridden.
    [[nodiscard]] virtual engine::Vec2 getFinalPos() const;

    engine::Vec2 m_stretch{1.5f, 1.5f};
    float m_elapsed = 0;

private:
    void fly(float dt);
    void finishMovement();
    void finish(float dt);

    engine::Vec2 m_origin;
    float m_scale;
    float m_finishDelay;
    float m_speedCap = 0;

    bool m_finishing = false;
    float m_finishTimeLeft = 0;
    engine::Vec2 m_finishPosition;
    float m_alpha = 1;
};
