/*
 * Copies a colour preset into the shader's uniforms: the shifts as three-component vectors, the
 * rest as single numbers.
 */
#include "display/ColorCorrection.h"

#include "engine/render/Program.h"
#include "utils/config/ColorPreset.h"

#include <string>

void setColorUniforms(const engine::Program& program, const ColorLayerPreset& preset)
{
    const auto setNumber = [&](const std::string& name, float value) {
        // The location is looked up by name on each call, so no stored location can go stale when
        // the program is rebuilt.
        program.setUniform({program.getUniformLocation(name), 1, {value}});
    };
    const auto setShift = [&](const std::string& name, const ColorLayerPreset::Shift& shift) {
        program.setUniform({program.getUniformLocation(name), 3, {shift[0], shift[1], shift[2]}});
    };

    setShift("shadowsShift", preset.shadows);
    setShift("midtonesShift", preset.midtones);
    setShift("highlightsShift", preset.highlights);
    setNumber("overlap", preset.overlap);
    setNumber("brightness", preset.brightness);
    setNumber("contrast", preset.contrast);
    for (std::size_t channel = 0; channel < ColorLayerPreset::CHANNEL_COUNT; ++channel) {
        // The index is appended to the uniform's name, so channel 0 fills hue0, sat0 and light0.
        // The shader's names must follow the same numbering.
        const std::string suffix = std::to_string(channel);
        setNumber("hue" + suffix, preset.hue[channel]);
        setNumber("sat" + suffix, preset.saturation[channel]);
        setNumber("light" + suffix, preset.lightness[channel]);
    }
}
