/*
 * Runs two picture queues side by side, small pictures for leaderboards and large prefixed ones
 * for friends. A load call creates the loader if there is none, update() drives it, and a finished
 * loader is destroyed so that the next request starts afresh.
 */
#include "social/avatars/AvatarDownloads.h"

#include "engine/core/Log.h"

using engine::log;

namespace {

constexpr int LEADERBOARD_PICTURE_SIZE = 100;
constexpr int FRIEND_PICTURE_SIZE = 200;

void step(std::optional<AvatarLoader>& loader)
{
    if (!loader)
        return;

    loader->update();
    if (loader->isFinished()) {
        log("delete loader s");
        loader.reset();
        log("delete loader e");
    }
}

} // namespace

void AvatarDownloads::update()
{
    step(m_leaderboard);
    step(m_friends);
}

void AvatarDownloads::loadForLeaderboard(const std::vector<std::string>& ids)
{
    if (m_leaderboard)
        m_leaderboard->append(ids);
    else
        m_leaderboard.emplace(m_network, m_folder, ids, LEADERBOARD_PICTURE_SIZE, "");
}

void AvatarDownloads::loadForFriends(const std::vector<std::string>& ids)
{
    if (m_friends)
        return;

    log("create new avatar loader");
    m_friends.emplace(m_network, m_folder, ids, FRIEND_PICTURE_SIZE, AvatarFiles::LARGE_PREFIX);
    log("loader created!");
}

void AvatarDownloads::onAvatarNameLoaded(const std::string& tag, const std::string& text)
{
    log("send avatar data to loader");
    // Both loaders see the answer and ignore tags that they did not send. Size and prefix keep one
    // person's two requests apart: 42/picture100 and 42/picture200large_.
    if (m_leaderboard)
        m_leaderboard->onAvatarNameLoaded(tag, text);
    if (m_friends)
        m_friends->onAvatarNameLoaded(tag, text);
}
