#pragma once

#include "objects/collectables/JumpInfoObject.h"

/// The coins that the character has just earned, on their way to the HUD's counter. Making one credits them.
class ExpText : public JumpInfoObject {
public:
    ExpText(int value, engine::Vec2 position, bool highlighted);

private:
    [[nodiscard]] engine::Vec2 getFinalPos() const override;
};
