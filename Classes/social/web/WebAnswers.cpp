/*
 * Turns the service's text answers into records: one separator cuts the body into records, another
 * cuts a record into fields, and fields are read by position. Scores, notifications and bonuses go
 * through a NumberReader, which lets parsing run on past a number it cannot read; overflowed() is
 * looked at after the loop and the whole result is dropped, so no half-read list gets out. Friend
 * answers are matched to the caller's list by index, which ties them to the order of ids in the
 * request.
 */
#include "social/web/WebAnswers.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "social/web/Fields.h"
#include "utils/GameUtils.h"

#include <algorithm>

using Fields::leadingNumber;
using GameUtils::split;

namespace {

constexpr std::size_t MAX_LOGIN_BYTES = 256;
constexpr std::size_t SHORTEST_RECORD = 2;
constexpr std::size_t SCORE_FIELDS = 4;
constexpr std::size_t NOTIFICATION_FIELDS = 6;
constexpr std::size_t BONUS_FIELDS = 8;

/// Reads the numbers of one answer and remembers whether any of them overflowed.
class NumberReader {
public:
    int operator()(const std::string& field)
    {
        const std::optional<int> number = leadingNumber(field);
        // The flag stays set once raised. The 0 returned is only a placeholder until the caller
        // looks at overflowed().
        m_overflowed |= !number;
        return number.value_or(0);
    }

    [[nodiscard]] bool overflowed() const { return m_overflowed; }

private:
    bool m_overflowed = false;
};

bool isUtf8(const std::string& text)
{
    // Valid text survives decoding and encoding unchanged; a difference means that it was not
    // UTF-8.
    return engine::utf8::encode(engine::utf8::decode(text)) == text;
}

bool isControl(char byte)
{
    // Where char is signed, the bytes of non-ASCII letters are negative and would count as
    // controls without the cast.
    return static_cast<unsigned char>(byte) < ' ';
}

} // namespace

namespace WebAnswers {

bool isErrorPage(const std::string& body)
{
    return std::ranges::any_of(std::array{"Server Error", "an error", "404 Not Found"},
                               [&](const char* phrase) { return body.find(phrase) != std::string::npos; });
}

bool isLoginName(const std::string& body)
{
    // Both ends must match: "<3" passes as a name, "<html>" does not. NO_LOGIN is not singled out
    // here.
    const bool markup = body.starts_with('<') && body.ends_with('>');
    return !body.empty() && body.size() <= MAX_LOGIN_BYTES && !markup && std::ranges::none_of(body, isControl) &&
           isUtf8(body);
}

// All or nothing: "10*5*2*1" gives 10 coins, 5 crystals, 2 tokens and hasAds true, while a missing
// or unreadable field among the four rejects the answer. Fields after the fourth are ignored.
std::optional<PlayerRecord> playerRecord(const std::string& body)
{
    const std::vector<std::string> fields = split(body, '*');
    std::array<int, 4> numbers{};
    if (fields.size() < numbers.size())
        return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = Fields::wholeNumber(fields[i]);
        if (!number)
            return std::nullopt;
        numbers[i] = *number;
    }
    return PlayerRecord{.coins = numbers[0], .crystals = numbers[1], .tokens = numbers[2], .hasAds = numbers[3] != 0};
}

bool applyFriendScores(const std::string& body, std::vector<FriendData>& friends)
{
    NumberReader number;
    // The work is done on a copy, so a number that overflows in a late record leaves the caller's
    // list as it was.
    std::vector<FriendData> updated = friends;
    const std::vector<std::string> records = split(body, '|');
    for (std::size_t i = 0; i < std::min(records.size(), updated.size()); ++i) {
        const std::vector<std::string> fields = split(records[i], '*');
        // The index still moves on, which keeps later records in line with their friends.
        if (fields.size() < 2)
            continue;
        updated[i].score = number(fields[0]);
        updated[i].login = fields[1];
    }
    if (number.overflowed())
        return false;
    friends = std::move(updated);
    return true;
}

// An unreadable state compares unequal to 1 and so means offline. Friends past the end of the
// answer keep their old flag.
void applyFriendsOnline(const std::string& body, std::vector<FriendData>& friends)
{
    const std::vector<std::string> states = split(body, '|');
    for (std::size_t i = 0; i < std::min(states.size(), friends.size()); ++i)
        friends[i].online = leadingNumber(states[i]) == 1;
}

std::optional<int> scoreToAnnounce(const std::string& body)
{
    const std::vector<std::string> fields = split(body, '|');
    if (fields.size() < 2 || fields[0] != "true")
        return std::nullopt;
    return leadingNumber(fields[1]);
}

std::vector<ScoreData> leaderboard(const std::string& body)
{
    NumberReader number;
    std::vector<ScoreData> entries;
    const std::vector<std::string> groups = split(body, '#');
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const std::string& record : split(groups[group], '*')) {
            // Comes before the count check below, so that empty pieces do not trip it.
            if (record.size() < SHORTEST_RECORD)
                continue;
            // Entries after the top group also carry the service's own place, which the game's numbering replaces.
            const std::vector<std::string> fields = split(record, '|');
            engine::check(fields.size() == SCORE_FIELDS + (group == 0 ? 0 : 1), "Assert error!");
            if (fields.size() < SCORE_FIELDS)
                continue;

            ScoreData& entry = entries.emplace_back();
            entry.login = fields[0];
            entry.score = number(fields[1]);
            entry.playerId = fields[2];
            // Character ids start at 1, as in WebRequests::submit; 0 or less becomes 1.
            entry.characterId = std::max(number(fields[3]), 1);
        }
    }
    if (number.overflowed())
        entries.clear();
    return entries;
}

std::vector<SocialNotification> notifications(const std::string& body)
{
    NumberReader number;
    std::vector<SocialNotification> received;
    for (const std::string& record : split(body, '#')) {
        const std::vector<std::string> fields = split(record, '*');
        if (fields.size() < NOTIFICATION_FIELDS)
            continue;

        SocialNotification& notification = received.emplace_back();
        notification.senderLogin = fields[0];
        notification.type = number(fields[1]);
        notification.score = number(fields[2]);
        notification.stringData = fields[3];
        notification.senderId = fields[4];
        notification.beatenScore = number(fields[5]);
    }
    if (number.overflowed())
        received.clear();
    return received;
}

std::vector<ReceivedBonus> bonuses(const std::string& body)
{
    NumberReader number;
    std::vector<ReceivedBonus> received;
    for (const std::string& record : split(body, '#')) {
        const std::vector<std::string> fields = split(record, '*');
        engine::log("bonus1 %d", static_cast<int>(fields.size()));
        if (fields.size() < BONUS_FIELDS)
            continue;

        engine::log("bonus2");
        // Both names refer into the new element, so the assignments fill the vector's entry
        // directly. Fields 0 and 1 are not read.
        auto& [bonus, seen] = received.emplace_back();
        bonus.friendId = fields[2];
        bonus.percent = number(fields[3]);
        seen = number(fields[4]) != 0;
        bonus.realSender = fields[5];
        bonus.login = fields[6];
        bonus.secondsLeft = static_cast<float>(number(fields[7]));
    }
    if (number.overflowed())
        received.clear();
    return received;
}

} // namespace WebAnswers
