#pragma once

#include <concepts>
#include <map>
#include <string>
#include <utility>

/// The value of an event's parameter: an integer, a flag, a float or a text, kept as the text that is sent.
class EventValue {
public:
    template <std::integral Integer>
    EventValue(Integer number) : m_text(std::to_string(number))
    {}
    EventValue(float number);
    EventValue(std::string text) : m_text(std::move(text)) {}
    EventValue(const char* text) : m_text(text) {}

    [[nodiscard]] const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

/// One thing that the player did, as the analytics services hear of it.
struct SocialEvent {
    using Parameters = std::map<std::string, EventValue>;

    std::string name;
    std::string category;
    std::string action;
    int value = 0;
    Parameters parameters;

    void set(const std::string& parameter, EventValue content)
    {
        parameters.insert_or_assign(parameter, std::move(content));
    }
};

/// Sends an event through the social manager:
///
///     reportEvent("Open Shop", "Shop", "Open", session, {{"menuSession", session}, {"from", "wheel"}});
void reportEvent(std::string name, std::string category, std::string action, int value = 0,
                 SocialEvent::Parameters parameters = {});
