#pragma once

#include "engine/core/Diagnostics.h"

#include <memory>
#include <string>
#include <string_view>

class AnimationData;

/// An animation file that is missing or that cannot be understood. The game cannot start without it.
class AnimationError : public engine::StartupError {
public:
    AnimationError(const std::string& fileName, const std::string& problem)
        : StartupError("animation file \"" + fileName + "\" " + problem)
    {}
};

/// Reads the XML descriptions of animations.
namespace AnimationParser {

/// A plain decimal number, up to the first character that does not belong to one. No text at all reads as 0.
[[nodiscard]] float readNumber(const char* text);

/// Builds an animation from a document. Every layer starts with `emptyFrames` empty frames, and positions are
/// multiplied by `scale`. Throws an AnimationError that names the file.
[[nodiscard]] std::unique_ptr<AnimationData> parse(const std::string& fileName, std::string_view xml, int emptyFrames,
                                                   float scale);

} // namespace AnimationParser
