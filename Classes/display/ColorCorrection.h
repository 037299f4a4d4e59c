#pragma once

namespace engine {
class Program;
}
struct ColorLayerPreset;

/// Gives the colour-correction program a preset's numbers, for whatever it draws from now on.
void setColorUniforms(const engine::Program& program, const ColorLayerPreset& preset);
