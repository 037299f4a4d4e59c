#include "social/bots/BotState.h"

#include "social/web/Fields.h"
#include "utils/GameUtils.h"

#include <sstream>

using GameUtils::split;

namespace {

int number(const std::string& field)
{
    return Fields::leadingNumber(field).value_or(0);
}

} // namespace

BotState BotState::decode(const std::string& text)
{
    BotState state;
    std::vector<std::string> sections = split(text, '*');
    sections.resize(3);

    if (const auto fields = split(sections[0], '|'); fields.size() >= 5) {
        state.bestScore = number(fields[0]);
        state.neverBeaten = number(fields[1]) != 0;
        state.ahead = number(fields[2]) != 0;
        state.removalLaunch = number(fields[3]);
        state.bestCharacter = number(fields[4]);
    }
    for (const std::string& piece : split(sections[1], '|')) {
        if (const auto fields = split(piece, '#'); fields.size() >= 2)
            state.bonuses.push_back({number(fields[0]), Fields::timeStamp(fields[1])});
    }
    for (const std::string& piece : split(sections[2], '#')) {
        if (const auto fields = split(piece, '|'); fields.size() >= 3)
            state.notifications.push_back({number(fields[0]), number(fields[1]), number(fields[2])});
    }
    return state;
}

std::string BotState::encode() const
{
    std::ostringstream text;
    text << bestScore << '|' << neverBeaten << '|' << ahead << '|' << removalLaunch << '|' << bestCharacter << '*';
    for (const BonusToPlayer& bonus : bonuses)
        text << bonus.value << '#' << bonus.time << '|';
    text << '*';
    for (const Notification& notification : notifications)
        text << notification.type << '|' << notification.score << '|' << notification.beatenScore << '#';
    return text.str();
}
