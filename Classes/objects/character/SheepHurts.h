#pragma once

#include "engine/core/Ref.h"

#include <vector>

class AnimatedNode;
class TintSprite;
struct SheepData;
struct SheepHurtClipData;
struct SheepHurtLayerData;

/// The cosmetic damage of one character: hurt sprites that appear faintly and deepen, parts that change to a more
/// battered skin, and parts that fly off. None of it affects play.
class SheepHurts {
public:
    SheepHurts(SheepData& data, AnimatedNode& animation);

    /// One step of damage. Only wall hits change or tear off parts; a dead character bruises faster.
    void placeRandomHurt(bool onWallHit, bool dead);
    /// From 0, unmarked, to 1, with every hurt placed at full strength.
    [[nodiscard]] float getDamageFactor() const;
    [[nodiscard]] int getHurtCount() const { return m_hurtCount; }
    /// Lets the hurts flash with the body. Lit alike, the whole character is drawn in one batch.
    void setBrightness(float brightness);
    /// Gives another animation of the same character the same parts, skins and hurt sprites.
    void copyLookTo(AnimatedNode& clone) const;

    bool frozen = false; ///< No damage is added from the end of a death until a revive.

private:
    /// Sprites that were placed together and deepen together.
    struct Group {
        std::vector<engine::Ref<TintSprite>> sprites;
        float alpha = 0;

        void setAlpha(float newAlpha);
    };

    [[nodiscard]] float drawAlphaStep(float boost, bool dead) const;
    [[nodiscard]] bool wantsNewGroup() const;
    bool addDamage(bool onWallHit, float alpha);
    bool tryFlyPartOff();
    bool tryDamagePart();
    bool placeNewGroup(float alpha);
    [[nodiscard]] const SheepHurtClipData* pickFreshClip(bool soft) const;
    void placeGroupOf(const SheepHurtClipData& pick, bool softOnly, float alpha);
    TintSprite* placeNewHurt(const SheepHurtLayerData& layer, int index, float turn);
    bool strengthenGroup(float step);

    SheepData& m_data;
    AnimatedNode& m_animation;
    std::vector<const SheepHurtClipData*> m_freshClips; ///< Not yet placed, sorted by pass.
    std::vector<Group> m_groups;
    int m_hurtCount = 0;
};
