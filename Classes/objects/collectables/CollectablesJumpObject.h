#pragma once

#include "objects/collectables/JumpInfoObject.h"

/// The icon of a seasonal item that has just been picked up. It shows itself for a while and leaves at the top.
class CollectablesJumpObject : public JumpInfoObject {
public:
    explicit CollectablesJumpObject(engine::Vec2 position);
};
