/*
 * Plays a rival who posts scores based on the player's own results. tryMakeScore() drives it: a
 * base score is worked out from those results, varied by a random factor and recorded by
 * postScore(), and the state is then saved. Notifications restored by load() wait in m_state until
 * update() can hand them to the overlay; from then on the overlay's queue holds them and save()
 * collects them from there.
 */
#include "social/SocialBot.h"

#include "display/gui/notifications/NotificationMenu.h"
#include "social/SocialKeys.h"
#include "social/bots/BotScoring.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"
#include "utils/config/ConfigValues.h"

#include <algorithm>
#include <climits>

namespace {

std::string stateKey(int index)
{
    return "bot_save" + std::to_string(index);
}

std::string scoresKey(int index)
{
    return "bot_save_scores" + std::to_string(index);
}

SheepId drawUnlockedCharacter()
{
    std::vector<SheepId> unlocked;
    for (SheepId id = 0; id < SELECTABLE_SHEEP_COUNT; ++id) {
        if (!UpgradeManager::instance->sheepIsLocked(id))
            unlocked.push_back(id);
    }
    // With nothing unlocked the first character is used, which also avoids a draw from an empty
    // range.
    return unlocked.empty() ? 0 : unlocked[GameUtils::drawModulo(std::ssize(unlocked))];
}

} // namespace

// The id counts from 1 and the save keys from 0: index 0 gives "bot1" but "bot_save0".
SocialBot::SocialBot(int index, const BotConfig& config)
    : m_index(index), m_id("bot" + std::to_string(index + 1)), m_config(std::make_unique<BotConfig>(config))
{
    load();
}

// Defined here because the header only declares BotConfig, and unique_ptr needs the complete type
// to delete it.
SocialBot::~SocialBot() = default;

const std::string& SocialBot::getName() const
{
    return m_config->name;
}

const std::string& SocialBot::getAvatar() const
{
    return m_config->avatar;
}

void SocialBot::update(float /*dt*/)
{
    if (!NotificationMenu::instance)
        return;

    for (const BotState::Notification& restored : m_state.notifications) {
        NotificationMenu::instance->friendProvider().tryAddNotification({.type = restored.type,
                                                                         .senderId = m_id,
                                                                         .senderLogin = getName(),
                                                                         .score = restored.score,
                                                                         .beatenScore = restored.beatenScore,
                                                                         .botId = m_id});
    }
    // Without this the next update would offer the same notifications again.
    m_state.notifications.clear();
}

void SocialBot::tryMakeScore()
{
    if (!isActive())
        return;

    const int launches = SaveManager::instance->getInt(SocialKeys::LAUNCHES);
    const std::vector<BotResult> results = SaveManager::instance->getBotResults();
    if (const std::optional<int> base = BotScoring::baseScore(*m_config, results, launches)) {
        // The latest result beats everything this rival has posted, so it loses its lead: a best
        // of 500 against a new result of 600 clears the flag.
        if (m_state.bestScore < results.back().score)
            m_state.ahead = false;
        if (GameUtils::random() < m_config->scoreMakeProbability) {
            const float score = static_cast<float>(*base) * BotScoring::factorRange(*m_config, launches).getValue();
            // A base of 200 with a factor of 1.5 posts 300. The clamp works in double because a
            // float cannot hold INT_MAX exactly; it would round up to 2147483648, which does not
            // fit an int.
            postScore(static_cast<int>(std::clamp<double>(score, 0, INT_MAX)));
        }
    }
    save();
}

void SocialBot::postScore(int score)
{
    const SheepId character = drawUnlockedCharacter();
    // An equal score also counts, so the character shown is the one that reached the best score
    // last.
    if (score >= m_state.bestScore) {
        m_state.bestScore = score;
        m_state.bestCharacter = character;
    }
    m_dailyScores.push_back({GameUtils::getCurrentTime(), score, character});

    // Here the comparison is strict: matching the player's best does not put the rival ahead.
    if (score > SaveManager::instance->getInt(SocialKeys::BEST_SCORE)) {
        m_state.neverBeaten = false;
        m_state.ahead = true;
    }
}

int SocialBot::getBestDailyScore()
{
    // Entries age while the game runs, so old ones are dropped at each reading and not just on
    // load.
    DailyScores::removeOld(m_dailyScores);
    return DailyScores::best(m_dailyScores).score;
}

int SocialBot::getBestDailySheep()
{
    DailyScores::removeOld(m_dailyScores);
    return DailyScores::best(m_dailyScores).character;
}

bool SocialBot::isActive() const
{
    // With removalLaunch at 12 the rival is still active at 11 launches and stops at 12. A value
    // of 0 means that no removal is planned.
    return !isWaitingForRemoval() || SaveManager::instance->getInt(SocialKeys::LAUNCHES) < m_state.removalLaunch;
}

void SocialBot::scheduleRemoval(int launch)
{
    m_state.removalLaunch = launch;
    save();
}

void SocialBot::load()
{
    m_state = BotState::decode(SaveManager::instance->getString(stateKey(m_index)));
    m_dailyScores = DailyScores::decode(SaveManager::instance->getString(scoresKey(m_index)));
    DailyScores::removeOld(m_dailyScores);
}

void SocialBot::save()
{
    // Unanswered notifications are either still here, restored and not yet handed over, or in the overlay's queue.
    BotState state = m_state;
    // The queued notifications are added to the copy only. Put into m_state, they would be handed
    // to the overlay a second time by the next update().
    if (NotificationMenu::instance) {
        for (const auto& queued : NotificationMenu::instance->friendProvider().getFriendNotificationsForBot(m_id))
            state.notifications.push_back({queued.type, queued.score, queued.beatenScore});
    }
    DailyScores::removeOld(m_dailyScores);

    SaveManager::instance->saveString(stateKey(m_index), state.encode());
    SaveManager::instance->saveString(scoresKey(m_index), DailyScores::encode(m_dailyScores));
}
