#pragma once

#include "LevelScene.h"
#include "display/fx/Steady.h"

/// Adds an empty node to the level for a tutorial to draw in. It does not shake, and its opacity reaches its children.
[[nodiscard]] inline engine::Node* addOverlay(int z)
{
    engine::Node* overlay = LevelScene::instance->addChild(engine::make<Steady<engine::Node>>(), z);
    overlay->setCascadeOpacity(true);
    return overlay;
}
