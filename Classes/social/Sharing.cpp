/*
 * Sends the result picture out by one of two ways. Twitter posts go through the share plug-in,
 * whose progress is heard by m_listener; Facebook posts open the social network's dialog, whose
 * outcome comes back through the static handlers. Both ways report the start of a share as soon as
 * the request is made, so a start event says nothing about success.
 */
#include "social/Sharing.h"

#include "BuildSettings.h"
#include "display/gui/MenuManager.h"
#include "display/gui/popups/FacebookInstallMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "social/SocialEvent.h"
#include "upgrade/SaveManager.h"

using engine::log;

namespace {

/// Leaves room in the post for the link.
constexpr std::size_t MAX_TWEET_CHARACTERS = 115;

void reportShareStarted(const std::string& target)
{
    // True only while a result screen exists and is not in its corner; without that screen the
    // parameter is false.
    const bool skipOnScreen = ResultMenu::instance && !ResultMenu::instance->isInCorner();
    // Each share sends two events, for example "Share" and "Share Twitter", so shares can be
    // counted together and by target.
    for (const std::string& name : {std::string("Share"), "Share " + target})
        reportEvent(name, "Share", target, 0, {{"isSkipOnScreen", skipOnScreen}});
}

} // namespace

Sharing::Sharing(const platform::Services& services) : m_plugin(*services.share), m_network(*services.social) {}

Sharing::~Sharing()
{
    // The plug-in was given the address of m_listener, which is destroyed right after this body.
    m_plugin.setListener(nullptr);
}

void Sharing::start()
{
    m_started = true;
    log("SharePlugin init");
    m_plugin.init();
    m_plugin.setListener(&m_listener);
}

void Sharing::postToTwitter(const std::string& text, const std::string& picture)
{
    log("twitter SocialManager::takeAndShareScreenshotTwitter");
    // The limit is cut by utf8::prefix, since a plain byte cut could split a character in two. A
    // text of 200 characters keeps its first 115.
    m_plugin.share({.text = engine::utf8::prefix(text, MAX_TWEET_CHARACTERS),
                    .title = "Bracken Fold",
                    .image = picture,
                    .link = std::string(BuildSettings::SHARE_LINK),
                    .target = platform::ShareTarget::Twitter,
                    .showDialog = false});

    // Counts posts handed to the plug-in, whether or not they later succeed.
    SaveManager::instance->increment("twitterShareCount");
    SaveManager::instance->flush();
    reportShareStarted("Twitter");
    log("twitter SocialManager::takeAndShareScreenshotTwitter end");
}

void Sharing::postToFacebook(const std::string& picture)
{
    if (!m_started)
        return;

    log("[F] Facebook dialog");
    m_network.openShareDialog(
        {.kind = platform::SocialShare::Kind::Picture, .title = "Bracken Fold result", .image = picture});
    reportShareStarted("Facebook");
}

void Sharing::onSharedSuccess(const std::string& message)
{
    log("Facebook onSharedSuccess: %s", message.c_str());
    reportEvent("Facebook Share Success", "Share", "Facebook");
}

void Sharing::onSharedFailed(const std::string& message)
{
    log("Facebook onSharedFailed: %s", message.c_str());
    // The event below is sent even when there are no menus to show.
    if (MenuManager::instance)
        MenuManager::instance->show(MenuManager::instance->facebookInstallMenu);
    reportEvent("Facebook Share Fail", "Share", "Facebook");
}

void Sharing::onSharedCancel()
{
    log("Facebook onSharedCancel");
    reportEvent("Facebook Share Cancel", "Share", "Facebook");
}
