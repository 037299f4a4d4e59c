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
using platform::ShareState;

namespace {

/// Leaves room in the post for the link.
constexpr std::size_t MAX_TWEET_CHARACTERS = 115;

void reportShareStarted(const std::string& target)
{
    const bool skipOnScreen = ResultMenu::instance && !ResultMenu::instance->isInCorner();
    for (const std::string& name : {std::string("Share"), "Share " + target})
        reportEvent(name, "Share", target, 0, {{"isSkipOnScreen", skipOnScreen}});
}

void logShareState(const platform::ShareAnswer& answer)
{
    const int target = static_cast<int>(answer.target);
    switch (answer.state) {
    case ShareState::None: log("SharePlugin::onShareState none"); break;
    case ShareState::Unknown: log("SharePlugin::onShareState unkonw"); break;
    case ShareState::Begin: log("SharePlugin::onShareState begin"); break;
    case ShareState::Success: log("SharePlugin::onShareState success"); break;
    case ShareState::Fail: log("SharePlugin::onShareState fail, error:%s", answer.error.c_str()); break;
    case ShareState::Cancelled: log("SharePlugin::onShareState cancelled"); break;
    case ShareState::PanelShown: log("SharePlugin::onShareState show pancel %d", target); break;
    case ShareState::PanelItemSelected: log("SharePlugin::onShareState show pancel selected %d", target); break;
    case ShareState::PanelCancelled: log("SharePlugin::onShareState show pancel cancelled %d", target); break;
    default: log("SharePlugin::onShareState"); break;
    }
}

} // namespace

Sharing::Sharing(const platform::Services& services) : m_plugin(*services.share), m_network(*services.social) {}

Sharing::~Sharing()
{
    m_plugin.setListener(nullptr);
}

void Sharing::start()
{
    m_started = true;
    log("SharePlugin init");
    m_plugin.init();
    m_plugin.setListener(this);
}

void Sharing::postToTwitter(const std::string& text, const std::string& picture)
{
    log("twitter SocialManager::takeAndShareScreenshotTwitter");
    m_plugin.share({.text = engine::utf8::prefix(text, MAX_TWEET_CHARACTERS),
                    .title = "Bracken Fold",
                    .image = picture,
                    .link = std::string(BuildSettings::SHARE_LINK),
                    .target = platform::ShareTarget::Twitter,
                    .showDialog = false});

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
    if (MenuManager::instance)
        MenuManager::instance->show(MenuManager::instance->facebookInstallMenu);
    reportEvent("Facebook Share Fail", "Share", "Facebook");
}

void Sharing::onSharedCancel()
{
    log("Facebook onSharedCancel");
    reportEvent("Facebook Share Cancel", "Share", "Facebook");
}

void Sharing::onShareState(const platform::ShareAnswer& answer)
{
    m_mainThread.post([answer] {
        logShareState(answer);
        if (answer.state == ShareState::Success)
            reportEvent("success", "Share", "Twitter");
    });
}
