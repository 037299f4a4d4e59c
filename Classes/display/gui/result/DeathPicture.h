#pragma once

namespace engine {
class RenderTexture;
}

/// The picture for the result photo, already cropped. It is the screenshot that the character took as it died; after a
/// death without one, such as a fall out of the screen, a scene of the character on the rock is staged in the shaft
/// and captioned with `score`.
[[nodiscard]] engine::RenderTexture* takeDeathPicture(int score);
