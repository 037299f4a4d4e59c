/*
 * Computes a friend's sorting key from presence and bonus.
 */
#include "social/FriendData.h"

#include "social/SocialManager.h"

float FriendData::getOrderPoints() const
{
    constexpr float ONLINE_POINTS = 2.f;
    constexpr float PERCENT_PER_POINT = 1000.f;
    // With a bonus of 50, online gives 2.05 and offline 0.05.
    return (online ? ONLINE_POINTS : 0.f) +
           static_cast<float>(SocialManager::instance->getBonusById(id)) / PERCENT_PER_POINT;
}
