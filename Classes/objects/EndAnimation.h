#pragma once

#include "display/TintData.h"
#include "objects/GameObject.h"

#include <map>
#include <string>
#include <vector>

class AnimatedNode;
class TintAnimatedNode;

/// One variant of the rock animation: its stretch of the timeline and the moments in it.
struct EndAnimationData {
    int startFrame = 0;
    int endFrame = 0;
    int catchFrame = 0;                ///< The rock meets the flying character.
    int attachFrame = 0;               ///< From here on the animation shows the character itself.
    std::vector<engine::Vec2> targets; ///< Points of the screen at which they may meet.
};

/// The rock that closes a run: it falls into the shaft, buries the character, and then has the HUD open the
/// result screen.
class EndAnimation : public GameObject {
public:
    static inline EndAnimation* instance = nullptr;
    static constexpr float SHOW_DELAY = 0.01f;
    static inline std::vector<TintData>& tints = *new std::vector<TintData>;
    /// The tint of each part, by the part's name: "t0", "t1" and so on, and none for the others.
    static inline std::map<std::string, TintData, std::less<>>& tintsMap =
        *new std::map<std::string, TintData, std::less<>>;

    /// Fills in the variant for the current death and builds the animation, stopped at its start.
    [[nodiscard]] static TintAnimatedNode* getRockAnimation(EndAnimationData& data);

    EndAnimation();
    ~EndAnimation() override;

    void update(float dt) override;
    [[nodiscard]] int getCurrentFrame() const;
    /// Moves on by one frame at once: the blow that follows the death's photo.
    void skipFrame();
    /// Seconds from its creation until the rock reaches the catch point.
    [[nodiscard]] float getCatchTime() const;

    EndAnimationData data;
    engine::Vec2 catchPoint;          ///< Where a character that jumped too high flies to.
    TintAnimatedNode* rock = nullptr; ///< The object's node.

private:
    [[nodiscard]] static EndAnimationData getEndAnimationData();
    static void initTints();

    void start();
    void attachCharacter();

    AnimatedNode* m_dust = nullptr;
    bool m_attached = false;
    int m_fallSound = -1;
    float m_showDelay = SHOW_DELAY;
};
