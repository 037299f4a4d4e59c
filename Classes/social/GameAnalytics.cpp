/*
 * Forwards analytics calls to the Java bridge, going through callLogged() each time. The bridge is
 * looked up at the moment of the call, so GameApplication::instance and its services must be there
 * first.
 */
#include "social/GameAnalytics.h"

#include "GameApplication.h"
#include "engine/core/Log.h"

namespace {

template <typename Call>
void callLogged(const char* operation, Call call)
{
    engine::log("GameAnalytics::%s", operation);
    // The call runs before this function returns, which is why the lambdas may capture their
    // arguments by reference. A log without the "done" line means that the call did not return
    // normally.
    call(*GameApplication::instance->environment().services.java);
    engine::log("GameAnalytics::%s done", operation);
}

} // namespace

using platform::JavaBridge;

void GameAnalytics::init(int build, const std::string& gameKey, const std::string& secretKey)
{
    callLogged("init", [&](JavaBridge& java) { java.initGameAnalytics(gameKey, secretKey, build); });
}

void GameAnalytics::sendResourceEvent(GA_Flow flow, const std::string& currency, int amount,
                                      const std::string& itemType, const std::string& itemId)
{
    callLogged("sendResourceEvent", [&](JavaBridge& java) {
        // The enum goes over as its number, so the values of GA_Flow matter to the receiver. As a
        // float, an amount above 16777216 may be rounded.
        java.sendResourceEvent(currency, itemType, itemId, static_cast<int>(flow), static_cast<float>(amount));
    });
}

void GameAnalytics::sendProgressEvent(GA_Progress status, const std::string& progression1,
                                      const std::string& progression2, const std::string& progression3, int score)
{
    callLogged("sendProgressEvent", [&](JavaBridge& java) {
        java.sendProgressEvent(progression1, progression2, progression3, static_cast<int>(status), score);
    });
}

void GameAnalytics::sendCustomEvent(const std::string& eventId, int value)
{
    callLogged("sendCustomEvent", [&](JavaBridge& java) { java.sendCustomEvent(eventId, value); });
}
