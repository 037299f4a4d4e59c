#pragma once

#include "objects/collectables/JumpInfoObject.h"

namespace engine {
class Label;
}

/// The coins that the character has just earned, on their way to the HUD's counter. Making one credits them.
class ExpText : public JumpInfoObject {
public:
    ExpText(int value, engine::Vec2 position, bool highlighted);

    /// Shows another number with a fresh pop. It credits nothing.
    void setValue(int value);

private:
    [[nodiscard]] engine::Vec2 getFinalPos() const override;

    engine::Label* m_label = nullptr;
};
