#pragma once

#include "social/FriendBonus.h"
#include "social/FriendData.h"
#include "social/ScoreData.h"
#include "social/SocialNotification.h"
#include "social/web/WebRequest.h"

#include <optional>
#include <string>
#include <vector>

/// Readers of the service's plain-text answers. A record with too few fields is skipped; a number that does not fit
/// an int makes the whole answer bad.
namespace WebAnswers {

/// What the service says in place of a login name when the player has none.
inline constexpr const char* NO_LOGIN = "*";

struct ReceivedBonus {
    FriendBonus bonus;
    bool seen = false;
};

/// The service reports its failures as pages with one of a few phrases, whatever the status.
[[nodiscard]] bool isErrorPage(const std::string& body);

/// Whether the body could be somebody's name, rather than nothing, noise or a page.
[[nodiscard]] bool isLoginName(const std::string& body);
[[nodiscard]] std::optional<PlayerRecord> playerRecord(const std::string& body);

/// Fills in scores and logins, in the order of the request. False, with nothing changed, for a bad answer.
[[nodiscard]] bool applyFriendScores(const std::string& body, std::vector<FriendData>& friends);
void applyFriendsOnline(const std::string& body, std::vector<FriendData>& friends);

/// The score to tell friends about, when a submission has beaten some.
[[nodiscard]] std::optional<int> scoreToAnnounce(const std::string& body);
/// Login, id, character and score of each entry, in the answer's order. Empty for a bad answer.
[[nodiscard]] std::vector<ScoreData> leaderboard(const std::string& body);

/// Empty for a bad answer.
[[nodiscard]] std::vector<SocialNotification> notifications(const std::string& body);
/// Empty for a bad answer.
[[nodiscard]] std::vector<ReceivedBonus> bonuses(const std::string& body);

} // namespace WebAnswers
