/*
 * Writes a simulated friend's state as one line of text and reads it back. Three sections part at
 * '*': five single values, the bonuses, the notifications. Fields are known by position alone, so
 * decode() and encode() must change together.
 */
#include "social/bots/BotState.h"

#include "utils/GameUtils.h"

#include <sstream>

using GameUtils::parseInt;
using GameUtils::split;

BotState BotState::decode(const std::string& text)
{
    BotState state;
    std::vector<std::string> sections = split(text, '*');
    // Pads a short text with empty sections, so that the indexes 0 to 2 below exist.
    sections.resize(3);

    if (const auto fields = split(sections[0], '|'); fields.size() >= 5) {
        state.bestScore = parseInt(fields[0]);
        state.neverBeaten = parseInt(fields[1]) != 0;
        state.ahead = parseInt(fields[2]) != 0;
        state.removalLaunch = parseInt(fields[3]);
        state.bestCharacter = parseInt(fields[4]);
    }
    for (const std::string& piece : split(sections[1], '|')) {
        if (const auto fields = split(piece, '#'); fields.size() >= 2)
            state.bonuses.push_back({parseInt(fields[0]), GameUtils::parseInt64(fields[1])});
    }
    // The separators swap roles here: '#' ends a notification and '|' parts its fields.
    for (const std::string& piece : split(sections[2], '#')) {
        if (const auto fields = split(piece, '|'); fields.size() >= 3)
            state.notifications.push_back({parseInt(fields[0]), parseInt(fields[1]), parseInt(fields[2])});
    }
    return state;
}

std::string BotState::encode() const
{
    std::ostringstream text;
    // Flags go out as 1 or 0; a default state gives "0|1|0|-1|0**".
    text << bestScore << '|' << neverBeaten << '|' << ahead << '|' << removalLaunch << '|' << bestCharacter << '*';
    for (const BonusToPlayer& bonus : bonuses)
        text << bonus.value << '#' << bonus.time << '|';
    text << '*';
    for (const Notification& notification : notifications)
        text << notification.type << '|' << notification.score << '|' << notification.beatenScore << '#';
    return text.str();
}
