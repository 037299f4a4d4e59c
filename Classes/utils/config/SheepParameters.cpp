/*
 * Turns a character's stored traits into playing values by passing each through its range in the
 * shared GameConfig, while complexity comes from the character's own table over time.
 */
#include "utils/config/SheepParameters.h"

#include "LevelScene.h"
#include "utils/GameConfig.h"

float SheepParameters::getWeight() const
{
    return GameConfig::getInstance()->sheep().weightRange.getValue(weight);
}

float SheepParameters::getHeight() const
{
    return GameConfig::getInstance()->sheep().jumpHeightRange.getValue(jumpHeight);
}

// Stability is the trait that selects the value from maxRandomRange.
float SheepParameters::getRandom() const
{
    return GameConfig::getInstance()->sheep().maxRandomRange.getValue(stability);
}

float SheepParameters::getScore() const
{
    return GameConfig::getInstance()->sheep().scoreMultiplierRange.getValue(score);
}

float SheepParameters::getComplexity(float time) const
{
    return GameConfig::getTimeData(speedComplexity, time);
}

// With no LevelScene instance the time counts as 0.
float SheepParameters::getJumpComplexityFactor() const
{
    return getComplexity(LevelScene::instance ? LevelScene::instance->getDifficultyTime() : 0.f);
}
