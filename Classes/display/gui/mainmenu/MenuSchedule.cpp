/*
 * Keeps two deadlines as wall-clock seconds in the save, so the waits go on while the game is
 * closed. The constructor reads them, takes the lists of waits from the configuration and starts a
 * countdown that was never set. Setting a next time moves that countdown's index one step along
 * its list, counts the deadline from now and saves everything. A rating also has to wait for a
 * number of launches.
 */
#include "display/gui/mainmenu/MenuSchedule.h"

#include "engine/core/Log.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* RATING_LAUNCHES_KEY = "RatingRequest_gameplays";
constexpr std::int64_t SECONDS_PER_MINUTE = 60;

} // namespace

MenuSchedule::Countdown::Countdown(const std::string& keyPrefix)
    : timeKey(keyPrefix + "_time"), indexKey(keyPrefix + "_index")
{
    const std::string savedTime = SaveManager::instance->getString(timeKey, "0");
    // A missing entry reads as 0, which the constructor of MenuSchedule takes as never set.
    deadline = static_cast<std::uint32_t>(std::strtoll(savedTime.c_str(), nullptr, 10));
    index = SaveManager::instance->getInt(indexKey, -1);
}

int MenuSchedule::Countdown::secondsLeft() const
{
    // The signed 64-bit difference lets a deadline in the past come out negative and clamp to 0,
    // where unsigned arithmetic would wrap to a huge wait.
    const std::int64_t left = std::int64_t{deadline} - GameUtils::getCurrentTime();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void MenuSchedule::Countdown::startNext()
{
    engine::log("set next time");
    // With three waits the index goes from -1 to 0, 1, 2 and then stays at 2. The list must be
    // loaded and not empty, or the upper bound falls below the lower.
    index = std::clamp(index + 1, 0, static_cast<int>(minutes.size()) - 1);
    deadline = static_cast<std::uint32_t>(GameUtils::getCurrentTime() + minutes[index] * SECONDS_PER_MINUTE);
}

void MenuSchedule::Countdown::save() const
{
    SaveManager::instance->saveString(timeKey, std::to_string(deadline));
    SaveManager::instance->saveInt(indexKey, index);
}

MenuSchedule::MenuSchedule() : m_ratingLaunches(SaveManager::instance->getInt(RATING_LAUNCHES_KEY, -1))
{
    loadWaits();
    if (m_freeSpin.deadline == 0)
        setNextFreeSpinTime();
    if (m_rating.deadline == 0 && m_ratingLaunches < 1)
        setNextRatingRequestTime();
}

void MenuSchedule::loadWaits()
{
    m_freeSpin.minutes = GameConfig::getInstance()->spin().freeSpinButtonTimes;
    m_rating.minutes = GameConfig::getInstance()->etc().ratingRequestTime;
}

void MenuSchedule::setNextFreeSpinTime()
{
    m_freeSpin.startNext();
    SaveManager::instance->saveInt("canHavePrizeNotification", 1);
    SaveManager::instance->saveInt("hasFreeGift", 0);
    save();
}

bool MenuSchedule::isRatingDue(int launches) const
{
    return getRatingTimeLeft() == 0 && launches >= m_ratingLaunches;
}

void MenuSchedule::setNextRatingRequestTime()
{
    m_rating.startNext();
    const std::vector<int>& runs = GameConfig::getInstance()->etc().ratingRequestGameplays;
    // This list may be shorter than the list of waits: with runs of {3, 5} and an index of 4, the
    // last entry, 5, is used.
    const int runsToWait = runs[std::min<std::size_t>(m_rating.index, runs.size() - 1)];
    m_ratingLaunches =
        GameUtils::wholePart(static_cast<double>(SaveManager::instance->getInt("launches")) + runsToWait);
    save();
}

void MenuSchedule::save() const
{
    m_freeSpin.save();
    m_rating.save();
    SaveManager::instance->saveInt(RATING_LAUNCHES_KEY, m_ratingLaunches);
    SaveManager::instance->flush();
}
