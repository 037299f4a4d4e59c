/*
 * Forwards booking and cancelling of device notifications to the Java bridge held by
 * SocialManager's services, with log lines around the calls; the bridge is looked up anew for each
 * call, so SocialManager must exist before any of these functions runs.
 */
#include "upgrade/LocalNotification.h"

#include "engine/core/Log.h"
#include "platform/Services.h"
#include "social/SocialManager.h"

namespace LocalNotification {
namespace {

platform::JavaBridge& java()
{
    return *SocialManager::instance->services().java;
}

} // namespace

void show(const std::string& message, int seconds, int tag)
{
    engine::log("Notification: show");
    engine::log("Notification: prepare to call");
    java().showLocalNotification(message, seconds, tag);
    engine::log("Notification: end call");
}

void cancel(const std::string& message, int tag)
{
    engine::log("call cancelLocalNotification");
    java().cancelLocalNotification(message, tag);
}

void cancelActiveNotifications()
{
    engine::log("cancelActiveNotifications");
    engine::log("call cancelActiveNotifications");
    java().cancelActiveNotifications();
}

} // namespace LocalNotification
