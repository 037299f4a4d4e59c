#pragma once

#include "engine/scene/Node.h"
#include "utils/Season.h"
#include "utils/config/ColorPreset.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class RenderTexture;
class Sprite;
class Texture;
} // namespace engine

/// Chooses a season and one of its colour presets, and loads that season's four atlases, passing each through the
/// colour-correction shader. The work is spread over frames, so that the loading screen keeps moving. The root scene
/// makes a loader at start-up and after every run, and updates it until it is complete.
class TextureLoader : public engine::Node {
public:
    static constexpr std::string_view DISPLACEMENT_SHADER_NAME = "displacement_shader";

    /// The index of the preset in use; -1 before the first load.
    static inline int currentPreset = -1;
    /// A copy of that preset, which a newer configuration leaves alone.
    static inline std::optional<ColorLevelPreset>& lastPreset = *new std::optional<ColorLevelPreset>;
    /// How many loaders have been made.
    static inline int loadingTime = 0;
    /// Reloads in a row that kept the season.
    static inline int sameZoneCount = 0;

    /// Makes the next load a first one again.
    static void resetHistory();

    /// Builds the colour program, unless the engine has it already.
    static void initShader();
    static void reloadShader();

    /// How many of the sixteen seasonal atlases are in the texture cache.
    [[nodiscard]] static int getActiveTextureCount();

    [[nodiscard]] static TextureLoader* create() { return engine::make<TextureLoader>(); }
    TextureLoader();
    ~TextureLoader() override;

    [[nodiscard]] bool isComplete() const { return m_complete; }

    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;

private:
    enum class State { Idle, TextureLoaded, ReadyToRender, RenderQueued, RenderDone };

    struct Atlas {
        std::string plistFile; ///< Empty when the atlas does not exist.
        std::string textureFile;
        ColorLayerPreset colors;
    };

    /// `order` holds the places of the seasonal atlases in the order of loading.
    void listAtlases(Season season, const ColorLevelPreset& preset, std::span<const std::size_t> order);
    void loadNextTexture();
    void processTexture();
    void takeResults();
    /// Frees the source; the atlas's frames show `texture`, when there is one.
    void addSpriteFrames(engine::Texture* texture);
    void countStage();
    void onComplete();

    std::vector<Atlas> m_atlases;
    int m_index = -1;
    int m_waitFrames = 3;
    int m_stagesDone = 0;
    State m_state = State::Idle;
    bool m_complete = false;

    engine::Ref<engine::Texture> m_source;
    engine::Ref<engine::Sprite> m_colorSprite;
    engine::Ref<engine::RenderTexture> m_target; ///< One band of the atlas.
};
