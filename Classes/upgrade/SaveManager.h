#pragma once

#include "social/DailyScoreData.h"
#include "utils/ConfigurableObject.h"
#include "utils/SheepId.h"

#include <string>
#include <vector>

namespace engine {
class KeyValueStore;
}

/// A finished run's score, and the player's best at that time.
struct BotResult {
    int score = 0;
    int best = 0;

    bool operator==(const BotResult&) const = default;
};

/// The game's saved state: integers and strings by key. Each value is stored with a salted digest, and one whose
/// digest does not match reads as the caller's default, so editing the file by hand changes nothing.
class SaveManager : public ConfigurableObject {
public:
    static inline SaveManager* instance = nullptr;

    SaveManager();
    ~SaveManager() override;

    void saveInt(const std::string& key, int value);
    void saveString(const std::string& key, const std::string& value);
    [[nodiscard]] int getInt(const std::string& key, int defaultValue = 0) const;
    [[nodiscard]] std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    /// Adds to a saved counter that starts at 0, and returns the new count.
    int increment(const std::string& key, int amount = 1);
    /// The saved file that could not be read, which is why nothing is written; empty when there is none.
    [[nodiscard]] std::string getUnreadableSave() const;
    /// Writes everything to disk; nothing above does. While flushes are held it only notes that one is due.
    void flush();
    /// Until releaseFlushes(), what is saved reaches the disk all at once or not at all: a crash in between finds the
    /// state from before.
    void holdFlushes() { m_flushesHeld = true; }
    void releaseFlushes();
    [[nodiscard]] bool holdsFlushes() const { return m_flushesHeld; }

    /// Puts a value and its digest into any store.
    static void write(engine::KeyValueStore& store, const std::string& key, int value);
    static void write(engine::KeyValueStore& store, const std::string& key, const std::string& value);

    [[nodiscard]] bool isBloodyHurtsEnabled() const;
    [[nodiscard]] bool canWatchVideo() const;
    void onVideoWatched();
    [[nodiscard]] bool hasAds() const { return false; }
    void addGameLaunch();

    /// The player's scores of the last 24 hours, oldest first. Call saveDailyScores() after adding one.
    std::vector<DailyScoreData> dailyScores;
    void removeOldScores();
    void saveDailyScores();
    void loadDailyScores();
    /// -1 when there is no score today.
    [[nodiscard]] int getBestDailyScore();
    [[nodiscard]] SheepId getBestDailySheep();

    /// Records a result among the last ten, which the simulated friends follow.
    void saveBotResult(int score);
    [[nodiscard]] std::vector<BotResult> getBotResults() const;

    /// For each launch count of the configuration's login reminders, whether that reminder has been shown.
    [[nodiscard]] const std::vector<bool>& getFacebookRequestsShown() const { return m_facebookRequestsShown; }
    void onFacebookRequestShown(int launchCount);
    void saveFacebookRequests();
    void loadFacebookRequests();

    void onConfigChanged() override;

private:
    std::vector<bool> m_facebookRequestsShown;
    bool m_flushesHeld = false;
    bool m_flushDue = false;
};
