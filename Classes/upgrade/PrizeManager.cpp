/*
 * Runs a repeating gift on the wall clock. The constructor reads a due time, a position in the
 * list of waits and an award from the save, and a save without a position starts the first wait at
 * once. Taking the gift pays one token and moves on to the next wait, which may also book a device
 * reminder. SaveManager and GameConfig must exist first, and the waits have to be loaded before
 * setNextTime() indexes them.
 */
#include "upgrade/PrizeManager.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/popups/LocalNotificationWarning.h"
#include "engine/core/Log.h"
#include "social/GameAnalytics.h"
#include "upgrade/LocalNotification.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <climits>

using engine::log;

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr const char* REMINDER_TEXT = "Launch the game to receive bonus!";
constexpr const char* REMINDERS_ALLOWED_KEY = "prize_notifications_allowed";

std::string twoDigits(int number)
{
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

PrizeManager::PrizeManager()
{
    log("create prize manager");
    instance = this;
    const SaveManager& saves = *SaveManager::instance;
    // A negative due time is raised to 0, which getTimeLeft() reports as already due.
    m_nextTime = std::max<std::int64_t>(GameUtils::parseInt64(saves.getString("prize_time", "0")), 0);
    m_index = saves.getInt("prize_index", -1);
    m_award = saves.getInt("prize_amount", -1);
    loadSchedule();
    log("prize loaded %d %d", m_index, m_index == -1);
    if (m_index == -1)
        setNextTime();
}

PrizeManager::~PrizeManager()
{
    instance = nullptr;
}

// New waits do not move a gift that is already scheduled; they count from the next setNextTime().
void PrizeManager::onConfigChanged()
{
    loadSchedule();
}

void PrizeManager::loadSchedule()
{
    m_schedule.clear();
    // A wait below zero is none, and one too long for the seconds of an int is cut to the longest that fits.
    for (const int minutes : GameConfig::getInstance()->awards().awardTimes)
        m_schedule.push_back(std::clamp(minutes, 0, INT_MAX / MINUTE) * MINUTE);
}

std::int64_t PrizeManager::getCurrentTime()
{
    return GameUtils::getCurrentTime();
}

int PrizeManager::getTimeLeft() const
{
    // The difference is clamped in 64 bits before it is narrowed, so an overdue gift gives 0 and a
    // distant one INT_MAX instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(m_nextTime - getCurrentTime(), 0, INT_MAX));
}

std::string PrizeManager::getText() const
{
    const int seconds = getTimeLeft();
    // For example, 93784 seconds are 26 hours, 3 minutes and 4 seconds, shown as 02:03:04.
    return twoDigits(seconds / HOUR % 24) + ':' + twoDigits(seconds / MINUTE % 60) + ':' + twoDigits(seconds % 60);
}

void PrizeManager::calcAward()
{
    m_award = GameUtils::wholePart(GameConfig::getInstance()->awards().prizeAmount.getValue()) / 10 * 10;
    save();
}

int PrizeManager::getAward()
{
    // A negative amount means that none has been worked out yet; the first call computes and saves
    // it, and later calls return the same one.
    if (m_award < 0)
        calcAward();
    return m_award;
}

bool PrizeManager::needBonusNotification() const
{
    NotificationMenu& overlay = *NotificationMenu::instance;
    const LevelScene* level = LevelScene::instance;
    return getTimeLeft() == 0 && !overlay.getIsActive() && level && level->hud && level->hud->hasShownEnd() &&
           overlay.prizeProvider().getQueueSize() == 0 &&
           SaveManager::instance->getInt("canHavePrizeNotification", 1) == 1;
}

void PrizeManager::takeBonus()
{
    getAward();
    UpgradeManager::instance->addTokens(1);
    GameAnalytics::sendResourceEvent(GA_Flow::Source, GA_Currency::Tokens, 1, GA_ItemType::Prize, "TakeBonus");
    setNextTime();
}

void PrizeManager::setNextTime()
{
    log("notification set next time");
    // Steps to the next wait and stays on the last: with three waits, -1 becomes 0, 1 becomes 2
    // and 2 stays 2. An index saved under a longer list is pulled back too, so 7 also becomes 2.
    m_index = std::clamp(m_index, -1, static_cast<int>(m_schedule.size()) - 2) + 1;
    SaveManager::instance->saveInt("canHavePrizeNotification", 1);
    SaveManager::instance->saveInt("hasFreeGift", 0);

    const int wait = m_schedule[m_index];
    m_nextTime = getCurrentTime() + wait;
    getAward();
    log("try show notification %d %f", notificationsAllowed(), static_cast<double>(wait) / HOUR);
    // A wait of 59 minutes books nothing, one of 60 does.
    if (notificationsAllowed() && wait >= HOUR)
        bookReminder(wait);
    save();
}

void PrizeManager::bookReminder(int wait)
{
    log("send local notification %f", static_cast<double>(wait) / HOUR);
    LocalNotification::cancel(REMINDER_TEXT, 0);
    LocalNotification::show(REMINDER_TEXT, wait, 0);

    SaveManager& saves = *SaveManager::instance;
    MenuManager* menus = MenuManager::instance;
    // The default of -1 tells a switch that was never saved from one set to 0 or 1.
    // notificationsAllowed() reads the same key with 1, so an untouched switch counts as allowed.
    const bool switchUntouched = saves.getInt(REMINDERS_ALLOWED_KEY, -1) == -1;
    const int warned = saves.getInt("reminder_warned");
    log("notification show menu %d %d %d", switchUntouched, menus != nullptr, warned);
    if (!switchUntouched || !menus || warned != 0)
        return;
    log("notification show SUCCESS");
    // Not flushed here, because setNextTime() calls save() right after the booking.
    saves.saveInt("reminder_warned", 1);
    menus->show(menus->localNotificationWarning);
}

bool PrizeManager::notificationsAllowed()
{
    return SaveManager::instance->getInt(REMINDERS_ALLOWED_KEY, 1) == 1;
}

void PrizeManager::save() const
{
    SaveManager& saves = *SaveManager::instance;
    saves.saveString("prize_time", std::to_string(m_nextTime));
    saves.saveInt("prize_index", m_index);
    saves.saveInt("prize_amount", m_award);
    saves.flush();
}
