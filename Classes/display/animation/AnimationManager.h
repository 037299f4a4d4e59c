#pragma once

#include "display/animation/AnimationData.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The registry of the game's animations. It parses all of them once, at start-up, and hands them out by name.
class AnimationManager {
public:
    static inline AnimationManager* instance = nullptr;

    /// Throws an AnimationError for a file that is missing or malformed.
    AnimationManager();
    ~AnimationManager();
    AnimationManager(const AnimationManager&) = delete;
    AnimationManager& operator=(const AnimationManager&) = delete;

    /// Reads name + ".xml". Every layer starts with `emptyFrames` empty frames; positions are multiplied by `scale`.
    [[nodiscard]] static std::unique_ptr<AnimationData> parseAnimation(const std::string& name, int emptyFrames,
                                                                       float scale);

    /// Parses an animation and registers it, in place of any earlier one of that name.
    AnimationData* putAnimation(const std::string& name, int emptyFrames, float scale);

    /// Registers "village mouth": the mouth layers of "Char". None when there is no such animation.
    AnimationData* putMouthAnimation();

    /// None for an unknown name.
    [[nodiscard]] AnimationData* getAnimation(std::string_view name) const;

private:
    AnimationData* put(const std::string& name, std::unique_ptr<AnimationData> animation);

    /// Replaced animations stay too, since nodes may still be playing them.
    std::vector<std::unique_ptr<AnimationData>> m_animations;
    std::map<std::string, AnimationData*, std::less<>> m_byName;
};
