#pragma once

/// Sends a flock of birds across the main menu's sky every now and then.
class BirdGenerator {
public:
    /// The first flock after the menu is shown comes sooner.
    void setNextBirdTime(bool first);
    void update(float dt);

private:
    float m_untilFlock = 0.f;
};
