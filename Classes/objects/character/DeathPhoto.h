#pragma once

namespace engine {
class RenderTexture;
}
class LevelScene;

/// Draws the whole level into a picture for the result screen, tidied up for the occasion: no HUD and no warnings,
/// the character enlarged, and the score written under it. The level looks as before afterwards.
[[nodiscard]] engine::RenderTexture* takeDeathPhoto(LevelScene& level);
