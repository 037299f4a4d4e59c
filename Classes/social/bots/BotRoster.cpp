/*
 * Holds the simulated friends and decides when they show up and when they leave. rebuild() makes
 * them from the configuration, and the other methods work on that list, handing out pointers into
 * it. giveWayTo() only schedules departures; the bots themselves say whether they are active or
 * waiting to go.
 */
#include "social/bots/BotRoster.h"

#include "engine/core/Log.h"
#include "social/SocialKeys.h"
#include "social/scores/Ranking.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using engine::log;

// Each bot is numbered by its row, starting at 0. Clearing the list ends the life of the old bots,
// so pointers to them must not be kept across this call.
void BotRoster::rebuild()
{
    m_bots.clear();
    for (const BotConfig& config : GameConfig::getInstance()->bots().botInfo)
        m_bots.emplace_back(static_cast<int>(m_bots.size()), config);
}

void BotRoster::update(float dt)
{
    for (SocialBot& bot : m_bots)
        bot.update(dt);
}

void BotRoster::tryMakeScores()
{
    for (SocialBot& bot : m_bots)
        bot.tryMakeScore();
}

std::vector<SocialBot*> BotRoster::active()
{
    std::vector<SocialBot*> bots;
    for (SocialBot& bot : m_bots) {
        if (bot.isActive())
            bots.push_back(&bot);
    }
    return bots;
}

std::vector<SocialBot*> BotRoster::getActiveAndNotWaitingForRemoveBots()
{
    std::vector<SocialBot*> bots = active();
    std::erase_if(bots, [](const SocialBot* bot) { return bot->isWaitingForRemoval(); });
    return bots;
}

SocialBot* BotRoster::find(const std::string& id)
{
    const auto found = std::ranges::find(m_bots, id, &SocialBot::getId);
    return found != m_bots.end() ? &*found : nullptr;
}

void BotRoster::putIntoScores(std::vector<ScoreData>& list, bool daily)
{
    if (list.size() > 1)
        return;

    for (SocialBot* bot : active()) {
        // A bot without an overall best falls back to its daily one, with the matching character:
        // best 0 and daily 40 puts it on the overall list with 40.
        const bool overall = !daily && bot->getBestScore() > 0;
        const int score = overall ? bot->getBestScore() : bot->getBestDailyScore();
        if (score <= 0)
            continue;
        list.push_back({.playerId = bot->getId(),
                        .login = bot->getName(),
                        .characterId = overall ? bot->getBestSheep() : bot->getBestDailySheep(),
                        .score = score,
                        .isBot = true,
                        .avatar = bot->getAvatar(),
                        .avatarIsFrame = true});
    }
    Ranking::rank(list);
}

void BotRoster::giveWayTo(int friendCount)
{
    std::vector<SocialBot*> staying = getActiveAndNotWaitingForRemoveBots();
    const int stayingCount = static_cast<int>(staying.size());
    const int leavingCount = static_cast<int>(m_bots.size()) - stayingCount;
    // Bots that are inactive or already waiting count as room made. With 10 bots of which 7 stay,
    // 5 friends need 5 - 3 = 2 more removals, 2 friends need none, and 20 friends take all 7.
    const int removals = std::clamp(friendCount - leavingCount, 0, stayingCount);
    log("REMOVE BOTS %d %d %d %d", stayingCount, leavingCount, friendCount, removals);

    const int launches = SaveManager::instance->getInt(SocialKeys::LAUNCHES);
    for (int i = 0; i < removals; ++i) {
        const int chosen = GameUtils::drawModulo(std::ssize(staying));
        const int runs = GameUtils::wholePart(GameConfig::getInstance()->bots().removeBotsAfterGameplays.getValue());
        log("try remove %d %d %d", i, chosen, runs);
        // The departure is set as a launch count: 12 launches and 3 runs give 15. Adding as double
        // keeps a large sum from overflowing int.
        staying[chosen]->scheduleRemoval(GameUtils::wholePart(static_cast<double>(launches) + runs));
        // Taken out of the draw so that no bot is chosen twice.
        staying.erase(staying.begin() + chosen);
        log("REMOVE!");
    }
}
