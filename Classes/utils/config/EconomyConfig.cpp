/*
 * Tests a button's thresholds against the given amount and the saved "launches" number.
 */
#include "utils/config/EconomyConfig.h"

#include "upgrade/SaveManager.h"

bool MenuButtonShowData::check(int amount) const
{
    if (count == 0 && gameplays == 0)
        return true;

    // A count of 0 is met by every amount from 0 up.
    const bool hasEnough = amount >= count;
    const bool playedEnough = SaveManager::instance->getInt("launches") >= gameplays;
    return bothRequired ? hasEnough && playedEnough : hasEnough || playedEnough;
}
