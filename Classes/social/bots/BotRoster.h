#pragma once

#include "social/ScoreData.h"
#include "social/SocialBot.h"

#include <list>
#include <vector>

/// The simulated friends, one for each row of the configuration. They fill leaderboards that are nearly empty and
/// give way to real friends as these arrive.
class BotRoster {
public:
    void rebuild();
    void update(float dt);
    void tryMakeScores();

    [[nodiscard]] std::vector<SocialBot*> active();
    [[nodiscard]] SocialBot* find(const std::string& id);

    /// Adds those that have a score, unless the list has more than one entry already.
    void putIntoScores(std::vector<ScoreData>& list, bool daily);
    /// Has one leave, some runs from now, for each friend that none has made room for yet.
    void giveWayTo(int friendCount);

private:
    [[nodiscard]] std::vector<SocialBot*> getActiveAndNotWaitingForRemoveBots();

    std::list<SocialBot> m_bots;
};
