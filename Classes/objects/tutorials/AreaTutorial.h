#pragma once

#include "objects/GameObject.h"

#include <array>

namespace engine {
class Label;
}

/// The hint with which every run opens: spikes at the top and the bottom edge show where the character must not
/// go, and a label asks for the first tap. That tap sends it away, slowly for new players.
class AreaTutorial : public GameObject {
public:
    /// Null from the moment that it starts to go.
    static inline AreaTutorial* instance = nullptr;

    AreaTutorial();
    ~AreaTutorial() override;

    void update(float dt) override;
    void hide();

private:
    /// A value that runs back and forth between 0 and 1.
    struct Swing {
        float value = 0;
        float direction = 1;

        void advance(float distance);
    };

    void createDangerRows();
    void placeSpikes();
    void showDangerRows();

    engine::Node* m_topSpikes = nullptr;
    engine::Node* m_bottomSpikes = nullptr;
    std::array<engine::Label*, 2> m_dangerLabels{}; ///< Each lies in a row with its arrow.
    engine::Label* m_tapLabel = nullptr;

    bool m_hidden = false;
    float m_spikesIn = 0;
    float m_glow = 0;
    float m_rowsAlpha = 0;
    Swing m_pulse;
    Swing m_wave;
};
