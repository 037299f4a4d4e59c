/*
 * Keeps the game's state as integers and strings in the engine's key-value store, and beside each
 * value a SHA-512 digest under the same key with a suffix. Reads recompute the digest and fall
 * back to the caller's default on a mismatch, so a value put into the store without write() is not
 * accepted. Daily scores, run results and login reminders are packed into single strings on top of
 * this. Saving does not flush; the caller decides when the changes go to disk.
 */
#include "upgrade/SaveManager.h"

#include "BuildSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/SHA512.h"

#include <unordered_map>

using namespace engine;

namespace {

constexpr const char* DIGEST_SUFFIX = "_hash";
constexpr const char* DAILY_SCORES_KEY = "dailyScoresSaveKey";
constexpr const char* LAST_RESULTS_KEY = "last_results";
constexpr const char* LOGIN_REMINDERS_KEY = "facebookLoginRequestShown";
constexpr std::size_t KEPT_RESULTS = 10;

/// Screens read some values in every frame, so the digest of each key's latest text is remembered.
const std::string& digestOf(const std::string& key, const std::string& valueText)
{
    struct Digest {
        std::string valueText;
        std::string digest;
    };
    // The map is never destroyed, so calls made while static objects are torn down still find it.
    static auto& latest = *new std::unordered_map<std::string, Digest>;

    Digest& known = latest[key];
    // A new entry has an empty text, which would match an empty value; the empty digest shows that
    // nothing has been computed yet.
    if (known.digest.empty() || known.valueText != valueText) {
        known.valueText = valueText;
        // The key is hashed as well, so a value and digest copied under another key do not match
        // there. Changing the salt, the version or the order of these parts makes values saved
        // earlier read as defaults.
        known.digest =
            sha512(std::string(BuildSettings::SAVE_SALT).append(BuildSettings::SAVE_VERSION) + valueText + key);
    }
    return known.digest;
}

bool isGenuine(const std::string& key, const std::string& valueText)
{
    return storage().getString(key + DIGEST_SUFFIX) == digestOf(key, valueText);
}

const std::vector<int>& reminderLaunches()
{
    return GameConfig::getInstance()->social().showFacebookLoginReminder;
}

} // namespace

SaveManager::SaveManager()
{
    check(instance == nullptr);
    instance = this;
    // Sizes the reminder flags from the configuration, so GameConfig must exist by now. The
    // qualified name spells out that a virtual call in a constructor reaches this class's own
    // version.
    SaveManager::onConfigChanged();
    loadDailyScores();
}

SaveManager::~SaveManager()
{
    instance = nullptr;
}

void SaveManager::write(KeyValueStore& store, const std::string& key, int value)
{
    store.setInt(key, value);
    // The digest covers the decimal text of the number, and getInt() has to build the same text to
    // check it.
    store.setString(key + DIGEST_SUFFIX, digestOf(key, std::to_string(value)));
}

void SaveManager::write(KeyValueStore& store, const std::string& key, const std::string& value)
{
    store.setString(key, value);
    store.setString(key + DIGEST_SUFFIX, digestOf(key, value));
}

void SaveManager::saveInt(const std::string& key, int value)
{
    engine::log("saveInt %s %d", key.c_str(), value);
    write(storage(), key, value);
}

void SaveManager::saveString(const std::string& key, const std::string& value)
{
    engine::log("saveString %s", key.c_str());
    write(storage(), key, value);
}

int SaveManager::getInt(const std::string& key, int defaultValue) const
{
    const int value = storage().getInt(key, defaultValue);
    // A value equal to the default skips the digest check, as both outcomes would return the same
    // number.
    return value == defaultValue || isGenuine(key, std::to_string(value)) ? value : defaultValue;
}

std::string SaveManager::getString(const std::string& key, const std::string& defaultValue) const
{
    const std::string value = storage().getString(key, defaultValue);
    return value == defaultValue || isGenuine(key, value) ? value : defaultValue;
}

int SaveManager::increment(const std::string& key, int amount)
{
    // The sum is formed in double, where adding two ints cannot overflow.
    const int count = GameUtils::wholePart(static_cast<double>(getInt(key)) + amount);
    saveInt(key, count);
    return count;
}

std::string SaveManager::getUnreadableSave() const
{
    return storage().getUnreadableFile().value_or("");
}

void SaveManager::flush()
{
    engine::log("flush");
    storage().flush();
}

void SaveManager::holdFlushes()
{
    storage().hold();
}

void SaveManager::releaseFlushes()
{
    engine::log("flush");
    storage().release();
}

bool SaveManager::holdsFlushes() const
{
    return storage().isHeld();
}

bool SaveManager::isBloodyHurtsEnabled() const
{
    return getInt("bloodHurtsEnabled", 1) != 0;
}

bool SaveManager::canWatchVideo() const
{
    return getInt("videoAllowedByGameplay", 1) == 1 && getInt("videoAllowedByTimer", 1) == 1;
}

void SaveManager::onVideoWatched()
{
    saveInt("videoAllowedByGameplay", 0);
    saveInt("videoAllowedByTimer", 0);
    flush();
}

void SaveManager::addGameLaunch()
{
    increment("game_launches");
    flush();
}

void SaveManager::removeOldScores()
{
    DailyScores::removeOld(dailyScores);
}

void SaveManager::saveDailyScores()
{
    removeOldScores();
    saveString(DAILY_SCORES_KEY, DailyScores::encode(dailyScores));
}

void SaveManager::loadDailyScores()
{
    dailyScores = DailyScores::decode(getString(DAILY_SCORES_KEY));
    removeOldScores();
}

int SaveManager::getBestDailyScore()
{
    // Scores expire while the game is running, so the list is pruned before each look at the best
    // one; this is why the getter is not const.
    removeOldScores();
    return DailyScores::best(dailyScores).score;
}

SheepId SaveManager::getBestDailySheep()
{
    removeOldScores();
    return DailyScores::best(dailyScores).character;
}

void SaveManager::saveBotResult(int score)
{
    std::vector<BotResult> results = getBotResults();
    results.push_back({score, getInt("best_score")});

    std::string text;
    // Writes records such as 120#450| for a score of 120 and a best of 450. With eleven results
    // the oldest is dropped; the min() is needed because last() must not ask for more elements
    // than there are.
    for (const BotResult& result : std::span(results).last(std::min(results.size(), KEPT_RESULTS)))
        text += std::to_string(result.score) + '#' + std::to_string(result.best) + '|';
    saveString(LAST_RESULTS_KEY, text);
}

std::vector<BotResult> SaveManager::getBotResults() const
{
    std::vector<BotResult> results;
    for (const std::string& record : GameUtils::split(getString(LAST_RESULTS_KEY), '|')) {
        // A record with fewer than two fields is skipped, so an empty piece after the closing
        // separator would add nothing.
        if (const std::vector<std::string> fields = GameUtils::split(record, '#'); fields.size() >= 2)
            results.push_back({GameUtils::parseInt(fields[0]), GameUtils::parseInt(fields[1])});
    }
    return results;
}

void SaveManager::onFacebookRequestShown(int launchCount)
{
    // Flags are matched to the configured launch counts by position. A count that is not in the
    // list changes no flag.
    const int reminder = GameUtils::indexOf(reminderLaunches(), launchCount);
    if (check(reminder >= 0))
        m_facebookRequestsShown.at(reminder) = true;
    saveFacebookRequests();
}

void SaveManager::saveFacebookRequests()
{
    std::string text;
    // With three reminders of which the first was shown, the text is 1*0*0*.
    for (const bool shown : m_facebookRequestsShown)
        text += shown ? "1*" : "0*";
    saveString(LOGIN_REMINDERS_KEY, text);
}

void SaveManager::loadFacebookRequests()
{
    const std::string text = getString(LOGIN_REMINDERS_KEY);
    // One flag takes two characters, so a shorter text holds none and the flags stay as they are.
    if (text.size() < 2)
        return;

    const std::vector<std::string> pieces = GameUtils::split(text, '*');
    // The saved list and the configured one may differ in length; only the positions that both
    // have are taken over, and the others keep their value.
    for (std::size_t i = 0; i < std::min(pieces.size(), m_facebookRequestsShown.size()); ++i)
        m_facebookRequestsShown[i] = GameUtils::parseInt(pieces[i]) != 0;
}

void SaveManager::onConfigChanged()
{
    // A reminder that has been shown stays shown, whatever the new list says.
    m_facebookRequestsShown.resize(reminderLaunches().size());
    loadFacebookRequests();
}
