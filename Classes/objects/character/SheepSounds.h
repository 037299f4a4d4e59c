#pragma once

#include "sound/SoundManager.h"
#include "utils/GameUtils.h"

#include <string>

/// The character's sounds come in three takes, so that they do not wear thin.
inline void playOneOfThree(const std::string& sound)
{
    SoundManager::getInstance()->playSound(sound + std::to_string(GameUtils::drawModulo(3) + 1) + ".mp3");
}
