/*
 * Cuts the friends lists from before and after a run down to small windows around the player and
 * pairs the two by player id. moves() calls aroundPlayer() on each list, then looks up every id in
 * both windows, so that a row can be led from its old index to its new one.
 */
#include "display/gui/result/LeaderboardWindow.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

using List = std::vector<ScoreData>;

bool haveSameScores(const List& before, const List& after)
{
    // Looking in one direction is enough, given that the sizes match and an id occurs once per
    // list.
    return before.size() == after.size() && std::ranges::all_of(before, [&](const ScoreData& old) {
               return std::ranges::any_of(
                   after, [&](const ScoreData& now) { return now.playerId == old.playerId && now.score == old.score; });
           });
}

std::pair<ScoreData, int> findEntry(const List& window, const std::string& id)
{
    const auto entry = std::ranges::find(window, id, &ScoreData::playerId);
    if (entry != window.end())
        return {*entry, static_cast<int>(entry - window.begin())};

    ScoreData absent;
    absent.position = LeaderboardMove::ABSENT;
    return {absent, LeaderboardMove::ABSENT};
}

} // namespace

namespace LeaderboardWindow {

List aroundPlayer(const List& list)
{
    const auto player = std::ranges::find_if(list, &ScoreData::isPlayer);
    engine::check(player != list.end(), "Assert error!");

    const int count = static_cast<int>(list.size());
    if (count <= SIZE)
        return list;

    const int index = player == list.end() ? 0 : static_cast<int>(player - list.begin());
    // With 12 entries and the player at index 10, 10 - 2 = 8 is clamped to 12 - 5 = 7, so rows 7
    // to 11 are shown.
    const auto first = list.begin() + std::clamp(index - SIZE / 2, 0, count - SIZE);
    return {first, first + SIZE};
}

std::vector<LeaderboardMove> moves(const List& before, const List& after)
{
    const List oldWindow = aroundPlayer(before);
    List newWindow = aroundPlayer(after);
    // Equal scores may come in any order; that is no reason for rows to trade places.
    if (haveSameScores(oldWindow, newWindow))
        newWindow = oldWindow;

    std::vector<std::string> ids;
    // as_const gives both pointers the same type, which the braced list needs. Ids from the old
    // window come first, newcomers after them.
    for (const List* window : {&oldWindow, &std::as_const(newWindow)}) {
        for (const ScoreData& entry : *window) {
            if (std::ranges::find(ids, entry.playerId) == ids.end())
                ids.push_back(entry.playerId);
        }
    }

    std::vector<LeaderboardMove> result;
    for (const std::string& id : ids) {
        LeaderboardMove move;
        std::tie(move.before, move.beforeIndex) = findEntry(oldWindow, id);
        std::tie(move.after, move.afterIndex) = findEntry(newWindow, id);
        if (move.before.score != 0 || move.after.score != 0 || move.before.isPlayer)
            result.push_back(std::move(move));
    }
    return result;
}

} // namespace LeaderboardWindow
