/*
 * Turns a running count into an achieved level and, later, a paid reward. update() compares the
 * count with the target until achieve() marks the level, once, and announces it; collect() then
 * pays crystals or unlocks a shop item, saves and reports. link() has to come first, because
 * lighting up the cell and paying crystals go through the group.
 */
#include "upgrade/Achievement.h"

#include "display/gui/achievements/AchievementGroup.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "social/GameAnalytics.h"
#include "social/SocialEvent.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"

#include <algorithm>
#include <cmath>

Achievement::Achievement(Definition definition) : m_definition(std::move(definition))
{
    setReward();
}

void Achievement::link(AchievementGroup& group, const Achievement* previous)
{
    m_group = &group;
    m_previous = previous;
}

void Achievement::setReward()
{
    const std::vector<int>& rewards = GameConfig::getInstance()->achievements().achievementRewards;
    // A level beyond the configured rewards pays 0.
    m_reward = m_definition.levelIndex < std::ssize(rewards) ? rewards[m_definition.levelIndex] : 0;
}

int Achievement::countTowardTarget() const
{
    int count = getCurrentCount();
    // With targets 10, 20 and 30 and a count of 35, the third level stands at 35 - 20 - 10 = 5.
    // While an earlier level is open, it stands at 0.
    for (const Achievement* level = m_previous; level && m_definition.relative; level = level->m_previous) {
        if (!level->m_achieved)
            return 0;
        count -= level->getTargetCount();
    }
    return count;
}

float Achievement::getProgress() const
{
    const auto target = static_cast<float>(getTargetCount());
    // A target of 0 or less counts as reached.
    return target > 0 ? std::clamp(static_cast<float>(countTowardTarget()) / target, 0.f, 1.f) : 1;
}

std::string Achievement::getProgressText() const
{
    return std::to_string(countTowardTarget()) + '/' + std::to_string(getTargetCount());
}

bool Achievement::needAchieve() const
{
    // The next float below 1 is about 6e-8 away, so only a full 1 passes.
    return std::abs(getProgress() - 1) < 1e-8f;
}

void Achievement::update(float /*dt*/)
{
    if (!m_achieved && needAchieve())
        achieve();
}

void Achievement::achieve()
{
    if (std::exchange(m_achieved, true))
        return;
    // Some counts are only known a while after the start, long after their achievement was collected.
    if (m_collected) {
        // Such a level only lights up its group: it is not new, and neither notifies nor reports.
        m_group->lightUp();
        return;
    }
    m_new = true;
    // While the achievements are loading no notification is made, but the level stays new for the
    // screen.
    if (NotificationMenu::instance && !AchievementMenu::instance->isLoading())
        NotificationMenu::instance->achievementProvider().tryAddNotification(this);
    report("Achieve Achievement", "Achieve");
}

void Achievement::collect(bool give)
{
    m_collected = true;
    if (give) {
        if (getShopItem() == NO_SHOP_ITEM)
            payCrystals();
        else
            payShopItem();
        AchievementMenu::instance->save();
    }
    report("Collect Achievement", "collect");
}

void Achievement::payCrystals()
{
    UpgradeManager::instance->addCrystalls(m_reward);
    GameAnalytics::sendResourceEvent(GA_Flow::Source, GA_Currency::Crystalls, m_reward, GA_ItemType::Achievement,
                                     getTitle());
    m_group->flyCrystals(m_reward);
}

void Achievement::payShopItem() const
{
    // The type can occur in several lines, as a hat and as a hand-held item; lines without it are
    // skipped.
    for (const ItemLine* line : Shop::instance->getItemLines()) {
        if (ItemLineSlot* item = line->getItem(getShopItem()))
            item->unlock();
    }
    Shop::instance->save(true);
}

void Achievement::onCellPress()
{
    AchievementMenu::instance->centerOnAchievement(m_group);
}

void Achievement::report(const char* name, const char* action) const
{
    reportEvent(
        name, "Achievement", action, getFrameId(),
        {{"achievementText", getDescription()}, {"achievementName", getTitle()}, {"achievementId", getFrameId()}});
}
