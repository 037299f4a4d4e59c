#pragma once

#include "utils/ConfigurableObject.h"
#include "utils/IUpdatable.h"

#include <cstdint>
#include <string>
#include <vector>

/// The free gift: a spin token that falls due at configured intervals. It is offered at the end of a run and taken on
/// leaving the result screen; a long wait for the next one is booked as a reminder with the device.
class PrizeManager final : public IUpdatable, public ConfigurableObject {
public:
    static inline PrizeManager* instance = nullptr;

    PrizeManager();
    ~PrizeManager() override;

    /// Does nothing: the gift runs on the wall clock.
    void update(float) override {}
    void onConfigChanged() override;

    [[nodiscard]] static std::int64_t getCurrentTime();
    /// Seconds until the gift is due; 0 once it is.
    [[nodiscard]] int getTimeLeft() const;
    /// The time left as "hh:mm:ss", without whole days.
    [[nodiscard]] std::string getText() const;

    void calcAward();
    int getAward();

    /// Whether the run that has just ended should offer the gift.
    [[nodiscard]] bool needBonusNotification() const;
    /// Pays the token and schedules the next gift.
    void takeBonus();
    void setNextTime();
    [[nodiscard]] static bool notificationsAllowed();
    void save() const;

private:
    void loadSchedule();
    static void bookReminder(int wait);

    /// The waits between gifts in seconds; never empty. The last one repeats.
    std::vector<int> m_schedule;
    std::int64_t m_nextTime = 0;
    int m_index = -1;
    int m_award = -1;
};
