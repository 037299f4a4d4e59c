/*
 * Takes the score through a fixed chain: load the friends list, submit, load the list again, load
 * the daily one, done. onScoreLoaded and onScoreSent move m_state on, and m_state decides what an
 * arriving list means.
 */
#include "display/gui/result/ResultSubmission.h"

#include "LevelScene.h"
#include "display/gui/result/ResultMenu.h"
#include "objects/character/SheepObject.h"
#include "social/SocialKeys.h"
#include "social/SocialManager.h"
#include "upgrade/SaveManager.h"

#include <utility>

namespace {

// The country position is for players who have found their feet.
constexpr int COUNTRY_POSITION_ABOVE_SCORE = 10;
constexpr int COUNTRY_POSITION_ABOVE_RUNS = 5;

void loadFriendsBoard(bool daily)
{
    SocialManager::instance->loadScores(false, daily, true);
}

} // namespace

ResultSubmission::~ResultSubmission()
{
    if (instance == this)
        instance = nullptr;
}

void ResultSubmission::start()
{
    instance = this;
    loadFriendsBoard(false);
}

void ResultSubmission::finish()
{
    if (instance == this)
        instance = nullptr;
    submitFinalScore();
}

int ResultSubmission::getFinalScore(bool forList) const
{
    // A list gets 0 while the first one is loading; other callers get the real score at any time.
    return forList && m_state == State::LoadingBefore ? 0 : ResultMenu::getBonusedScore();
}

void ResultSubmission::onScoreLoaded(const std::vector<ScoreData>& list)
{
    if (m_state == State::LoadingBefore) {
        m_before = list;
        // The state changes before the call, so that an answer arriving at once is not ignored by
        // onScoreSent.
        m_state = State::Submitting;
        submitFinalScore();
    } else if (m_state == State::LoadingAfter) {
        m_after = list;
        m_state = State::LoadingDaily;
        loadFriendsBoard(true);
    } else if (m_state == State::LoadingDaily) {
        // The daily list's contents are not kept here; its arrival just ends the chain.
        m_state = State::Done;
    }
}

void ResultSubmission::submitFinalScore()
{
    if (!LevelScene::instance)
        return;

    // A repeated call, as from finish(), does not submit twice but moves a chain still waiting for
    // its answer on.
    if (std::exchange(m_submitted, true)) {
        onScoreSent();
        return;
    }
    const SheepId character = SheepObject::instance ? SheepObject::instance->getId() : SheepObject::lastSheepType;
    SocialManager::instance->submitScore(getFinalScore(false), character);
}

void ResultSubmission::onScoreSent()
{
    if (m_state != State::Submitting)
        return;

    SaveManager& save = *SaveManager::instance;
    const int score = getFinalScore(false);
    SocialManager::instance->tryMakeBotScore();
    save.saveBotResult(score);

    m_state = State::LoadingAfter;
    loadFriendsBoard(false);

    // Both limits are exclusive: a score of 11 and 6 launches are the first to qualify.
    if (save.getInt("canShowCountryPosition", 1) != 0 && score > COUNTRY_POSITION_ABOVE_SCORE &&
        save.getInt(SocialKeys::LAUNCHES) > COUNTRY_POSITION_ABOVE_RUNS)
        SocialManager::instance->getPlayerCountryPosition();
}
