#include "objects/level/FriendMarkers.h"

#include "LevelScene.h"
#include "display/gui/friends/FriendIcon.h"
#include "objects/FriendScoreInfo.h"
#include "social/SocialBot.h"
#include "social/SocialManager.h"
#include "upgrade/SaveManager.h"

#include <algorithm>

namespace {

constexpr float SECONDS_BETWEEN_MARKERS = 0.1f;
constexpr const char* AVATAR_SUFFIX = "_avatar.jpg";

} // namespace

void FriendMarkers::gatherScores()
{
    const SocialManager& social = *SocialManager::instance;
    for (const FriendData& person : social.getFriends()) {
        if (person.score > 0 && !person.hidden)
            m_friendScores.push_back(
                {person.login, person.score, FriendIcon::FRIEND_AVATAR_FILE_PREFIX + person.id + AVATAR_SUFFIX});
    }
    for (const SocialBot* bot : social.getActiveBots()) {
        if (bot->getBestScore() > 0)
            m_friendScores.push_back({bot->getName(), bot->getBestScore(), bot->getAvatar()});
    }
    if (const int best = SaveManager::instance->getInt("best_score"); best > 0)
        m_friendScores.push_back({"You", best, social.getPlayerId() + AVATAR_SUFFIX});
}

void FriendMarkers::onExpAdded(int score)
{
    if (m_cooldown > 0)
        return;
    const auto passed =
        std::ranges::find_if(m_friendScores, [score](const auto& entry) { return entry.score < score; });
    if (passed == m_friendScores.end())
        return;
    m_level.createObject<FriendScoreInfo>(passed->name, passed->avatar);
    m_friendScores.erase(passed);
    m_cooldown = SECONDS_BETWEEN_MARKERS;
}
