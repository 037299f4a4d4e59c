#include "social/SocialEvent.h"

#include "social/SocialManager.h"

#include <sstream>

EventValue::EventValue(float number) : m_text((std::ostringstream() << number).str()) {}

void reportEvent(std::string name, std::string category, std::string action, int value,
                 SocialEvent::Parameters parameters)
{
    // Screens that are taken down with the app have nobody left to tell.
    if (SocialManager::instance)
        SocialManager::instance->sendEvent(
            {std::move(name), std::move(category), std::move(action), value, std::move(parameters)});
}
