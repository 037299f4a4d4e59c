#pragma once

#include "objects/GameObject.h"

/// The panel that explains hidden objects after the player's first one. It all but freezes the run until a tap.
class CollectablesTutorial : public GameObject {
public:
    static inline CollectablesTutorial* instance = nullptr;

    CollectablesTutorial();
    ~CollectablesTutorial() override;

    void update(float dt) override;

    /// The character may not jump while the panel waits for its tap.
    [[nodiscard]] bool isWaiting() const { return m_stage == Stage::Shown; }
    /// The player tapped: closes the panel, if it has been up long enough to be seen.
    void moveNextStage();
    /// True when this call started the fade-out.
    bool hide();

private:
    enum class Stage { Shown, Closing, Fading };

    [[nodiscard]] bool isFullyShown() const;

    engine::Node* m_dimmer = nullptr;
    Stage m_stage = Stage::Shown;
    float m_alpha = 0;
    float m_dimAlpha = 0;
    float m_time = 0;
};
