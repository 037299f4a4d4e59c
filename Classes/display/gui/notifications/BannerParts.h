#pragma once

#include "display/FontManager.h"
#include "engine/text/RichText.h"
#include "social/SocialBot.h"
#include "social/SocialManager.h"
#include "social/avatars/AvatarFiles.h"

/// What the banners about friends have in common.
namespace BannerParts {

inline constexpr engine::Color PLAIN{102, 107, 168};
inline constexpr engine::Color GREEN{0, 235, 0};
inline constexpr engine::Color RED{255, 0, 0};

[[nodiscard]] inline engine::RichText::Element words(std::string text, engine::Color color, float size)
{
    return {std::move(text), {FontManager::FONT_FILE, size}, color};
}

/// The simulated friend's frame, or else the file that the person's picture is downloaded to.
[[nodiscard]] inline std::string avatarSource(const std::string& botId, const std::string& personId)
{
    const SocialBot* bot = SocialManager::instance->findBot(botId);
    return bot ? bot->getAvatar() : AvatarFiles::largePath(personId);
}

} // namespace BannerParts
