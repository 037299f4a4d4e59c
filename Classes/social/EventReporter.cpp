/*
 * Delivers game events to two analytics services through send(). Events that come before start()
 * are queued, and start() replays them. The plugin gets the name with the parameters as text,
 * while GameAnalytics gets only "category:action" and the value. The save, app and upgrade
 * singletons must exist by the time an event is delivered.
 */
#include "social/EventReporter.h"

#include "AppScene.h"
#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "social/GameAnalytics.h"
#include "social/SocialKeys.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <utility>

using engine::log;

namespace {

void addCommonParameters(SocialEvent& event)
{
    const SaveManager& save = *SaveManager::instance;
    const AppScene& app = *AppScene::instance;
    event.set("gameplayLaunches", save.getInt(SocialKeys::LAUNCHES));
    event.set("timeSpentInGame", static_cast<long long>(app.getTotalGameTime()));
    event.set("timeSpentInGameplay", static_cast<long long>(app.getTotalPlayTime()));
    event.set("gameLaunches", save.getInt("game_launches"));
    event.set("crystalls", UpgradeManager::instance->getCrystalls());
    event.set("coins", UpgradeManager::instance->getExp());
    event.set("timestamp", GameUtils::getCurrentTime());
    event.set("averageFps", app.getAverageFps());
}

} // namespace

void EventReporter::start()
{
    m_plugin.init();
    m_plugin.startSession();
    m_plugin.setOptions({.showErrorsInLog = true, .debugLog = true, .crashReporting = true});
    GameAnalytics::init(GameConfig::EXPECTED_VERSION, std::string(BuildSettings::ANALYTICS_GAME_KEY),
                        std::string(BuildSettings::ANALYTICS_SECRET_KEY));

    // Must be set before the loop, or send() would put each event back in the queue. The exchange
    // empties m_waiting and gives the loop a list of its own.
    m_started = true;
    for (SocialEvent& event : std::exchange(m_waiting, {}))
        send(std::move(event));
}

void EventReporter::endSession()
{
    // Before start() there is no session to end, and queued events stay queued.
    if (m_started)
        m_plugin.endSession();
}

void EventReporter::send(SocialEvent event)
{
    if (!m_started) {
        m_waiting.push_back(std::move(event));
        return;
    }

    log("Event send: %s %d", event.name.c_str(), event.value);
    // Added only past the queue check, so an event that waited carries the timestamp and totals of
    // its delivery, not of the original call.
    addCommonParameters(event);
    platform::AnalyticsPlugin::Parameters texts;
    for (const auto& [name, value] : event.parameters)
        texts.emplace(name, value.text());

    log("flurry send evend %d", m_plugin.hasActiveSession());
    m_plugin.logEvent(event.name, texts);

    const std::string eventId = event.category + ':' + event.action;
    log("Google Analytics Track Log %s", eventId.c_str());
    GameAnalytics::sendCustomEvent(eventId, event.value);
}
