#pragma once

#include "display/animation/AnimationAction.h"
#include "display/animation/AnimationData.h"
#include "display/animation/FrameSelector.h"
#include "engine/scene/Node.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Plays one described animation. Each layer becomes a part, a node that the frames move, with the layer's sprite
/// inside it; whatever else is added to a part moves along. The node steps itself while it is in the running scene,
/// blends between frames, follows the game's slow motion and stands still while a run is paused. Its opacity and
/// colour reach all its parts.
class AnimatedNode : public engine::Node {
public:
    /// Names a layer by its index or by its flash name. An unknown name addresses layer 0.
    class LayerId {
    public:
        LayerId(int index) : m_index(index) {}
        LayerId(std::string_view flashName) : m_flashName(flashName) {}
        LayerId(const std::string& flashName) : m_flashName(flashName) {}
        LayerId(const char* flashName) : m_flashName(flashName) {}

        [[nodiscard]] int indexIn(const AnimationData& data) const
        {
            return m_index ? *m_index : data.getLayerByFlashName(m_flashName);
        }

    private:
        std::optional<int> m_index;
        std::string_view m_flashName;
    };

    /// Says whether a part may stay visible after a frame has been applied to it.
    using VisibilityFilter = std::function<bool(const engine::Node& part)>;

    /// The delay is in seconds per frame, 0 for 1/60. None for an unknown name.
    [[nodiscard]] static AnimatedNode* create(std::string_view name, float delay = 0.f,
                                              const FrameSelector& selector = {});
    [[nodiscard]] static AnimatedNode* create(const AnimationData* data, float delay = 0.f,
                                              const FrameSelector& selector = {});

    // Playback.

    void play();
    void stop();
    /// Frames beyond the last wrap round.
    void gotoAndPlay(int frame, bool resetTimer = false);
    void gotoAndStop(int frame);
    void nextFrame();
    void setRandomFrame();
    void setRandomChildFrame();

    void setFrameDelay(float delay, bool resetTimer = false);
    void setFps(float fps) { setFrameDelay(1.f / fps); }
    /// Multiplies the time step.
    void setSpeed(float speed) { m_speed = speed; }
    void setSlowable(bool slowable, bool interpolateInSlowMotion = false);
    /// On from the start. It has no effect on a node that is not slowable.
    void enableInterpolation(bool on = true);
    /// Whether the frame before a jump blends toward the jump's target, or does not blend at all.
    void setBlendTowardJumps(bool on) { m_blendTowardJumps = on; }

    /// The action lives as long as the node; the caller may give it a callback or disable it.
    AnimationAction* addAction(int triggerFrame, ActionType type, int targetFrame = 0, float probability = 1.f);
    AnimationAction* stopAtLastFrame() { return addAction(getLastFrame(), ActionType::Stop); }

    [[nodiscard]] const AnimationData& getAnimationData() const { return *m_data; }
    [[nodiscard]] int getCurrentFrame() const { return m_currentFrame; }
    /// The current frame plus the part of it that has passed.
    [[nodiscard]] float getFloatFrame() const { return static_cast<float>(m_currentFrame) + frameFraction(); }
    [[nodiscard]] int getFrameCount() const { return m_frameCount; }
    [[nodiscard]] int getLastFrame() const { return m_frameCount - 1; }
    [[nodiscard]] float getFrameDelay() const { return m_frameDelay; }
    [[nodiscard]] float getSpeed() const { return m_speed; }
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    /// Whether, and how often, playback has come round to frame 0.
    [[nodiscard]] bool hasLooped() const { return m_loopCount > 0; }
    [[nodiscard]] int getLoopCount() const { return m_loopCount; }
    [[nodiscard]] bool isOnEmptyFrame() const;
    /// Whether the parts have been given a frame since the last call.
    [[nodiscard]] bool takeFrameChanged() { return std::exchange(m_frameChanged, false); }

    void scheduleUpdate() override;
    void update(float dt) override;

    // Layers. A layer that the selector switched off has neither part nor sprite.

    /// One for each layer, followed by the injected ones.
    [[nodiscard]] int getPartCount() const { return static_cast<int>(m_parts.size()); }
    [[nodiscard]] engine::Node* getPart(LayerId layer) const { return partOf(layer).node.get(); }
    /// A plain node for a layer without pictures.
    [[nodiscard]] engine::Node* getSprite(LayerId layer) const { return partOf(layer).sprite.get(); }
    [[nodiscard]] engine::Node* getPartByFlashName(std::string_view name) const { return getPart(name); }
    [[nodiscard]] engine::Node* getSpriteByFlashName(std::string_view name) const { return getSprite(name); }
    /// The parts of all layers that share a flash name.
    [[nodiscard]] std::vector<engine::Node*> getPartsByFlashName(std::string_view name) const;

    void setPartEnabled(LayerId layer, bool enabled);
    void enablePart(LayerId layer) { setPartEnabled(layer, true); }
    void disablePart(LayerId layer) { setPartEnabled(layer, false); }
    [[nodiscard]] bool isPartEnabled(LayerId layer) const;
    /// The depth at which the part was built.
    [[nodiscard]] int getPartZOrder(LayerId layer) const { return partOf(layer).zOrder; }

    /// Takes the layer's own picture away, or puts it back; what else is in the part stays.
    void disableSprite(LayerId layer);
    void enableSprite(LayerId layer);

    [[nodiscard]] int getPartSkin(LayerId layer) const { return partOf(layer).skin; }
    [[nodiscard]] int getSkinByFlashName(std::string_view name) const { return getPartSkin(name); }
    /// A skin beyond the layer's clips shows the last. With `offset` it counts back from their number.
    void setPartSkin(LayerId layer, int skin, bool offset = false);

    /// Whether the flash name of a part's layer contains one of the names.
    [[nodiscard]] bool testBreakFilter(int partIndex, const std::vector<std::string>& names) const;
    /// Does nothing: no animation of the game falls apart by itself.
    void breakParts() {}

    /// Plays another animation's layers among this one's, each above the layer that the marker before it names.
    void injectData(const AnimationData& data);
    void clearInjections();

    // Looks.

    using Node::setColor;
    /// Each from 0 to 1.
    void setColor(float r, float g, float b);
    void shiftColor(float r, float g, float b);
    /// For a node that is a part of another: how much of it that one's frame shows.
    void setAlphaMultiplier(float multiplier) { m_alphaMultiplier = multiplier; }
    void setInjectedAlphaMultiplier(float multiplier) { m_injectedAlphaMultiplier = multiplier; }
    void setVisibilityFilter(VisibilityFilter filter) { m_visibilityFilter = std::move(filter); }
    /// Hides the parts that the filter refuses.
    void updateOwnerVisibility();

protected:
    /// The registered animation; its absence is reported.
    [[nodiscard]] static const AnimationData* findAnimation(std::string_view name);

    template <std::derived_from<AnimatedNode> T>
    [[nodiscard]] static T* createAs(const AnimationData* data, float delay, const FrameSelector& selector)
    {
        if (!data)
            return nullptr;
        T* node = engine::make<T>();
        node->build(*data, delay, selector);
        return node;
    }

    [[nodiscard]] virtual engine::Node* createPart(const LayerData& layer);
    [[nodiscard]] virtual engine::Node* createUsualSprite(const std::string& frameName, const std::string& flashName);
    [[nodiscard]] virtual AnimatedNode* createAnimatedSprite(const AnimationData* data);
    [[nodiscard]] float getRequestedDelay() const { return m_requestedDelay; }

private:
    struct Part {
        const LayerData* layer = nullptr;
        int skin = FrameSelector::LAYER_OFF;
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Node> sprite;
        AnimatedNode* animated = nullptr; ///< The node again, when it is an animation itself.
        int zOrder = 0;
        bool injected = false;
    };

    void build(const AnimationData& data, float delay, const FrameSelector& selector);
    Part& addPart(const LayerData& layer, int skin, int zOrder);
    void addChildAnimations();
    [[nodiscard]] const Part& partOf(LayerId layer) const { return m_parts.at(layer.indexIn(*m_data)); }

    [[nodiscard]] float scaledStep(float dt) const;
    [[nodiscard]] float frameFraction() const { return m_frameDelay > 0.f ? 1.f - m_timer / m_frameDelay : 0.f; }
    void advance(float step);
    void checkActions();
    [[nodiscard]] bool shouldBlend() const;
    [[nodiscard]] std::optional<int> frameToBlendToward() const;
    void blend();
    void applyAlphaMultipliers();

    const AnimationData* m_data = nullptr;
    std::vector<Part> m_parts;
    std::deque<AnimationAction> m_actions;
    VisibilityFilter m_visibilityFilter;

    float m_requestedDelay = 0.f;
    float m_frameDelay = 0.f;
    float m_timer = 0.f; ///< Seconds until the next frame.
    float m_speed = 1.f;
    int m_currentFrame = 0;
    int m_frameCount = 1;
    int m_loopCount = 0;
    bool m_playing = true;
    bool m_frameChanged = false;

    bool m_slowable = true;
    bool m_interpolateInSlowMotion = false;
    bool m_interpolationAllowed = true;
    bool m_interpolationEnabled = true;
    bool m_blendTowardJumps = true;

    float m_alphaMultiplier = 1.f;
    float m_injectedAlphaMultiplier = 1.f;
};
