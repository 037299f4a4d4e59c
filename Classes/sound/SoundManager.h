#pragma once

#include "utils/IUpdatable.h"

#include <string>
#include <string_view>
#include <vector>

/// Plays the season's music and the sound effects, and keeps the player's two switches for them.
class SoundManager : public IUpdatable {
public:
    static constexpr int NO_SOUND = -1;

    static SoundManager* getInstance() { return instance; }

    SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;
    ~SoundManager() override;

    /// Returns the sound's id, or NO_SOUND when effects are off or the same animal has only just cried out.
    int playSound(const std::string& file);
    void playButtonPress();

    void playMusic();
    void stopMusic();
    /// Follows the season; music that is already the right one plays on.
    void setBackgroundMusic();

    [[nodiscard]] bool isSoundEnabled() const { return m_soundEnabled; }
    [[nodiscard]] bool isMusicEnabled() const { return m_musicEnabled; }
    void setSoundEnabled(bool enabled) { m_soundEnabled = enabled; }
    /// Takes effect in the next update.
    void setMusicEnabled(bool enabled) { m_musicEnabled = enabled; }
    void load();
    void save() const;

    void pause();
    void unpause();
    void update(float dt) override;

private:
    /// Effects whose file names contain `name` are kept apart in time.
    struct ThrottleGroup {
        std::string_view name;
        float lastPlayed = -1.f;
    };

    static inline SoundManager* instance = nullptr;

    [[nodiscard]] bool passesThrottle(std::string_view file);

    bool m_soundEnabled = true;
    bool m_musicEnabled = true;
    bool m_musicStarted = false;
    std::string m_musicFile;
    int m_musicId = NO_SOUND;
    // The first match decides, so "dark_sheep_hit" must come before "sheep_hit".
    std::vector<ThrottleGroup> m_throttleGroups{{"bear_hit"}, {"moose_hit"},      {"pig_hit"},
                                                {"cat_hit"},  {"dark_sheep_hit"}, {"sheep_hit"}};
};
