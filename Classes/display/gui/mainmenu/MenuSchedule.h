#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The main menu's two saved countdowns on the wall clock: until the free video comes back, and until the player is
/// next asked for a rating. Each walks along its configured list of waits and then repeats the last.
class MenuSchedule {
public:
    MenuSchedule();

    /// Takes the configuration's waits; the running countdowns stay as they are.
    void loadWaits();

    [[nodiscard]] int getSpinTimeLeft() const { return m_freeSpin.secondsLeft(); }
    void setNextFreeSpinTime();

    [[nodiscard]] int getRatingTimeLeft() const { return m_rating.secondsLeft(); }
    /// The wait is over and enough runs have been started.
    [[nodiscard]] bool isRatingDue(int launches) const;
    void setNextRatingRequestTime();

    void save() const;

private:
    struct Countdown {
        explicit Countdown(const std::string& keyPrefix);

        [[nodiscard]] int secondsLeft() const;
        void startNext();
        void save() const;

        std::string timeKey;
        std::string indexKey;
        std::vector<int> minutes;
        std::uint32_t deadline = 0;
        int index = -1;
    };

    Countdown m_freeSpin{"free_spin_prize"};
    Countdown m_rating{"RatingRequest"};
    int m_ratingLaunches = -1;
};
