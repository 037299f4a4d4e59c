// The document gives colour corrections in the units of a paint program's dialogs; the shader takes -1 to 1.

#include "utils/config/ConfigParser.h"

namespace ConfigParser {
namespace {

// The order must match the channel order of ColorLayerPreset, because the position in this list is
// the index into its hue, lightness and saturation.
constexpr std::array<std::string_view, ColorLayerPreset::CHANNEL_COUNT> CHANNEL_NAMES{
    "master", "red", "yellow", "green", "cyan", "blue", "magenta"};

/// Three numbers, all 0 when the member is absent.
std::array<float, 3> parseVec3FromArray(const ConfigReader& array, float scale = 1.f)
{
    // Leaving early keeps an absent member legal: elements() would note it as missing.
    if (!array.exists())
        return {};
    // A shorter list is a fault, but elements(3) still gives three places, so the indexing below
    // stays in bounds.
    const std::vector<ConfigReader> numbers = array.elements(3);
    return {numbers[0].number() * scale, numbers[1].number() * scale, numbers[2].number() * scale};
}

// Divides each dialog unit by its full scale: a brightness of 64 becomes 0.5, an overlap of 50
// becomes 0.5 and a shadow shift of -20 becomes -0.2.
ColorLayerPreset parseLayer(const ConfigReader& object)
{
    // A layer may be left out without a fault. It has to be switched off explicitly, since
    // `enabled` is true by default.
    if (!object.exists())
        return {.enabled = false};

    ColorLayerPreset layer{.brightness = object.parseFloat("brightness") / 128.f,
                           .contrast = object.parseFloat("contrast") / 128.f,
                           .overlap = object.parseFloat("overlap") / 100.f,
                           .shadows = parseVec3FromArray(object["shadows"], 0.01f),
                           .midtones = parseVec3FromArray(object["midtones"], 0.01f),
                           .highlights = parseVec3FromArray(object["highlights"], 0.01f)};

    for (std::size_t channel = 0; channel < CHANNEL_NAMES.size(); ++channel) {
        // The document's order is hue, lightness, saturation, which is not the order of the
        // struct's members. [90, 10, -50] gives a hue of 0.5, a lightness of 0.1 and a saturation
        // of -0.5; an absent channel gives zeros.
        const auto [hue, lightness, saturation] = parseVec3FromArray(object[CHANNEL_NAMES[channel]]);
        layer.hue[channel] = hue / 180.f;
        layer.lightness[channel] = lightness / 100.f;
        layer.saturation[channel] = saturation / 100.f;
    }

    if (const ConfigReader tint = object["tint"]; tint.exists()) {
        const std::vector<int> bytes = tint.integers(layer.tint.size());
        for (std::size_t i = 0; i < layer.tint.size(); ++i)
            layer.tint[i] = static_cast<std::uint8_t>(bytes[i]);
    }
    return layer;
}

// Each of the five layers may be absent, but the name is required.
ColorLevelPreset parsePreset(const ConfigReader& object)
{
    ColorLevelPreset preset{.main = parseLayer(object["main"]),
                            .mainGradient = parseLayer(object["main_gradient"]),
                            .game = parseLayer(object["game"]),
                            .gameGradient = parseLayer(object["game_gradient"]),
                            .noColor = parseLayer(object["no_color"]),
                            .name = object["name"].text()};

    const bool hasLayer = preset.main.enabled || preset.mainGradient.enabled || preset.game.enabled ||
                          preset.gameGradient.enabled || preset.noColor.enabled;
    // Starts as true because parseBool() leaves it alone when "color" is absent. A preset is
    // therefore coloured when it has a layer, unless "color" is false.
    bool allowed = true;
    object.parseBool(allowed, "color");
    preset.colored = hasLayer && allowed;

    if (const ConfigReader tint = object["tint"]; tint.exists())
        preset.tint = {tint.parseFloat("r"), tint.parseFloat("g"), tint.parseFloat("b"), tint.parseFloat("p")};
    return preset;
}

} // namespace

void parse(const ConfigReader& section, std::array<std::vector<ColorLevelPreset>, SEASON_COUNT>& presets)
{
    const std::vector<ConfigReader> seasons = section["presets"].elements(presets.size());
    for (std::size_t season = 0; season < presets.size(); ++season) {
        // The presets are appended below, so without this those of the previous document would
        // stay in front of the new ones.
        presets[season].clear();
        for (const ConfigReader& object : seasons[season].elements(1))
            presets[season].push_back(parsePreset(object));
    }
}

} // namespace ConfigParser
