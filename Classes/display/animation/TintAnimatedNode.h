#pragma once

#include "display/TintData.h"
#include "display/animation/AnimatedNode.h"
#include "tween/Easing.h"

#include <memory>

class ControllableTweenData;
class TintSprite;

/// An animation whose sprites are TintSprites, so that it can be tinted and flashed as a whole.
class TintAnimatedNode : public AnimatedNode {
public:
    /// The delay is in seconds per frame, 0 for 1/60. None for an unknown name.
    [[nodiscard]] static TintAnimatedNode* create(std::string_view name, float delay = 0.f,
                                                  const FrameSelector& selector = {});
    [[nodiscard]] static TintAnimatedNode* create(const AnimationData* data, float delay = 0.f,
                                                  const FrameSelector& selector = {});
    TintAnimatedNode();
    ~TintAnimatedNode() override;

    /// None for a layer without a picture.
    [[nodiscard]] TintSprite* getTintSprite(LayerId layer) const;

    void setTint(const TintData& tint);
    void setBrightness(float brightness);
    [[nodiscard]] float getBrightness() const { return m_brightness; }
    void resetColor() { setBrightness(0.f); }

    /// Moves the brightness, in place of any such move under way. Times are in seconds.
    void playBrightness(float from, float to, float duration, tween::Equation equation, tween::Transition transition,
                        bool resetAtEnd, float delay = 0.f);
    void killTween();

    void update(float dt) override;

protected:
    [[nodiscard]] engine::Node* createUsualSprite(const std::string& frameName, const std::string& flashName) override;
    [[nodiscard]] AnimatedNode* createAnimatedSprite(const AnimationData* data) override;

private:
    std::unique_ptr<ControllableTweenData> m_brightnessTween;
    bool m_resetAtEnd = false;
    float m_brightness = 0.f;
};
