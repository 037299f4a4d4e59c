/*
 * Saves and sends the player's scores, and brings leaderboards to the scores menu and the result
 * screen. submitScore() saves before it sends, so a failed request loses nothing locally.
 * loadScores() ends in parseScores(), at once with an empty text when there is no login, otherwise
 * with the service's answer; an empty board is then filled by ownEntry(). Board and country
 * requests draw their tags from one counter.
 */
#include "social/scores/Leaderboards.h"

#include "display/gui/popups/CountryPositionMenu.h"
#include "display/gui/result/ResultSubmission.h"
#include "display/gui/scores/ScoresMenu.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "social/NetworkLogin.h"
#include "social/SocialKeys.h"
#include "social/avatars/AvatarDownloads.h"
#include "social/bots/BotRoster.h"
#include "social/friends/FriendExchange.h"
#include "social/friends/FriendList.h"
#include "social/scores/Ranking.h"
#include "social/web/Fields.h"
#include "social/web/WebAnswers.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

using engine::log;
using namespace SocialKeys;

namespace {

ScoresMenu* shownScoresMenu()
{
    return ScoresMenu::instance && ScoresMenu::instance->getIsActive() ? ScoresMenu::instance : nullptr;
}

void saveLocalScore(int score, int character)
{
    SaveManager& save = *SaveManager::instance;
    // An equal score changes nothing, so the character that first reached the best stays with it.
    if (score > save.getInt(BEST_SCORE)) {
        log("[score] save best %d %d", score, character);
        save.saveInt(BEST_SCORE, score);
        save.saveInt(BEST_CHARACTER, character);
        save.flush();
    }
    // Each score joins the daily list, whether or not it is a new best.
    save.dailyScores.push_back({GameUtils::getCurrentTime(), score, character});
    save.saveDailyScores();
}

void tellScoreSent()
{
    if (ResultSubmission::instance)
        ResultSubmission::instance->onScoreSent();
}

void offerCountryPosition(int position, const std::string& country)
{
    log("[country_menu] position %d", position);
    // A lost or unreadable answer arrives here as -1 and ends here.
    if (position <= 0)
        return;

    // The menu gets its data first; the popup is only marked as pending, and only when there is a
    // result screen and the menu is not already open.
    CountryPositionMenu::instance->initData(position, country);
    if (ResultSubmission::instance && !CountryPositionMenu::instance->getIsActive()) {
        log("[country_menu] show");
        ResultSubmission::instance->countryPopupPending = true;
    }
}

} // namespace

void Leaderboards::submitScore(int score, int character)
{
    saveLocalScore(score, character);
    log("[score] submit on server: %d %d", score, character);
    sendScoreOnServer(score, character);
}

void Leaderboards::sendScoreOnServer(int score, int character)
{
    // With nothing to send the result screen is told at once. In the other case it is told after
    // the answer, even a failed one, so it hears of the end on both paths.
    if (!m_with.login.isLogged() || score == 0) {
        log(m_with.login.isLogged() ? "[notify] score: zero" : "[notify] score: not logged");
        tellScoreSent();
        return;
    }

    m_with.service.send(WebRequests::submit(m_with.login.playerId(), score, character), "score sent error",
                        [this](const WebService::Answer& answer) {
                            if (!answer)
                                log("[[notify] is error!");
                            else if (const std::optional<int> announced = WebAnswers::scoreToAnnounce(*answer))
                                m_with.exchange.sendNotifications(*announced);
                            tellScoreSent();
                        });
}

void Leaderboards::loadScores(BoardChoice board)
{
    // Set before the early return, because parseScores() reaches ownEntry(), which reads it to
    // choose the player's score.
    m_overallBoard = !board.daily;
    if (!m_with.login.isLogged()) {
        parseScores({});
        return;
    }

    // If a board request gets tag 5 and a country request then gets 6, answer 5 still matches the
    // newest board tag. Another board request with tag 7 makes answer 5 stale.
    m_newestBoardTag = ++m_lastTag;
    const WebRequest request = WebRequests::getLeaderboard(m_with.login.playerId(), board,
                                                           m_with.login.profile().country, m_with.friends.all());
    log("Get scores: %s", request.url(m_with.service.address()).c_str());
    // The tag is copied into the handler, since m_lastTag may have moved on by the time the answer
    // comes.
    const auto onScoreResponse = [this, tag = m_lastTag](const WebService::Answer& answer) {
        // Only a newer board request makes this answer stale; a country request sent meanwhile does not.
        if (tag == m_newestBoardTag)
            parseScores(answer.value_or(""));
    };
    m_with.service.send(request, "score receive error", onScoreResponse, std::to_string(m_lastTag));
}

void Leaderboards::getPlayerCountryPosition()
{
    if (!m_with.login.isLogged() || m_positionPending || !WebRequests::namesCountry(m_with.login.profile().country))
        return;

    m_positionPending = true;
    const std::string& country = m_with.login.profile().country;
    // The handler holds its own copy of the country, so the position is shown with the country it
    // was asked for even if the profile changes meanwhile.
    const auto onPlayerPositionResponse = [this, country](const WebService::Answer& answer) {
        m_positionPending = false;
        offerCountryPosition(Fields::wholeNumber(answer.value_or("")).value_or(-1), country);
    };
    m_with.service.send(WebRequests::getCountryPosition(m_with.login.playerId(), country), "score receive error",
                        onPlayerPositionResponse, std::to_string(++m_lastTag));
}

void Leaderboards::parseScores(const std::string& text)
{
    log("enter sendScoredataToMenu");
    SaveManager& save = *SaveManager::instance;
    const std::string playerId = m_with.login.playerId();

    std::vector<ScoreData> list = WebAnswers::leaderboard(text);
    for (ScoreData& entry : list) {
        // Marked here by comparing ids; the best score below is raised only from an entry that
        // carries the player's own id.
        entry.isPlayer = entry.playerId == playerId;
        // The player may have done better on another device.
        if (entry.isPlayer && entry.score > save.getInt(BEST_SCORE))
            save.saveInt(BEST_SCORE, entry.score);
        log("[score] parse login: %s %d", entry.login.c_str(), entry.score);
    }
    // Covers a missing login, a failed request and a board without entries alike.
    if (list.empty()) {
        if (std::optional<ScoreData> own = ownEntry(playerId))
            list.push_back(std::move(*own));
    }
    // Comes after the player's own entry is added, so that this entry gets a place as well.
    Ranking::rankWithoutRepeats(list);

    std::vector<std::string> ids;
    for (ScoreData& entry : list) {
        entry.avatar = AvatarFiles::smallPath(entry.playerId);
        ids.push_back(entry.playerId);
    }
    // Added so that the player's own picture is asked for even when the board does not list the
    // player.
    ids.push_back(playerId);
    m_with.avatars.loadForLeaderboard(ids);

    if (ScoresMenu* scoresMenu = shownScoresMenu())
        scoresMenu->prepareToRenderScores(list);
    if (ResultSubmission::instance) {
        // The simulated friends join after the scores menu has received its list; swapping the two
        // steps would hand them to the menu as well.
        m_with.bots.putIntoScores(list, false);
        ResultSubmission::instance->onScoreLoaded(list);
    }
    log("scores parsed!");
}

// Builds the entry for a list that would otherwise be empty. A shown daily menu takes the day's
// best and wins over the requested board; otherwise an overall board takes the best of all time. A
// daily board without that menu gets no entry.
std::optional<ScoreData> Leaderboards::ownEntry(const std::string& playerId) const
{
    SaveManager& save = *SaveManager::instance;
    const ResultSubmission* result = ResultSubmission::instance;
    ScoreData entry{.playerId = playerId, .login = "You", .isPlayer = true};

    if (const ScoresMenu* scoresMenu = shownScoresMenu(); scoresMenu && scoresMenu->isShowingDaily()) {
        entry.score = std::max(save.getBestDailyScore(), 0);
        entry.characterId = save.getBestDailySheep();
    } else if (m_overallBoard) {
        const int finalScore = result ? result->getFinalScore(true) : 0;
        const int best = save.getInt(BEST_SCORE);
        // The run just finished may beat the saved best: with 900 against 700 the entry shows 900
        // and the current character. With 500 against 700, or on a tie, it shows the saved best
        // and its character.
        entry.score = std::max(finalScore, best);
        entry.characterId =
            finalScore > best && SheepObject::instance ? SheepObject::instance->getId() : save.getInt(BEST_CHARACTER);
    } else {
        return std::nullopt;
    }

    // A score of zero is worth an entry only while a result screen exists to show it.
    if (entry.score <= 0 && !result)
        return std::nullopt;
    return entry;
}
