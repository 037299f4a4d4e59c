#pragma once

#include "social/ScoreData.h"

#include <vector>

/// A result screen's exchange with the social manager: the friends' board as it stood before the run, the submission,
/// the board after it, and the day's board. Each answer starts the next request. Without a login every answer comes
/// inside its request, so the whole exchange is over when start() returns.
class ResultSubmission {
public:
    enum class State { LoadingBefore, Submitting, LoadingAfter, LoadingDaily, Done };

    /// The submission that is under way, which the social manager answers to. Null without a result screen.
    static inline ResultSubmission* instance = nullptr;

    ResultSubmission() = default;
    ResultSubmission(const ResultSubmission&) = delete;
    ResultSubmission& operator=(const ResultSubmission&) = delete;
    ~ResultSubmission();

    /// Called at the end of the screen's construction.
    void start();
    /// Called by the screen's destructor: takes no more answers, and submits if that has not happened yet.
    void finish();

    void onScoreLoaded(const std::vector<ScoreData>& list);
    void onScoreSent();

    /// The run's score with the friends bonus. For a list it is 0 until the board from before the run has come.
    [[nodiscard]] int getFinalScore(bool forList) const;

    [[nodiscard]] State getState() const { return m_state; }
    /// The mini leaderboard can be made from the two lists.
    [[nodiscard]] bool isDone() const { return m_state == State::Done; }
    [[nodiscard]] const std::vector<ScoreData>& friendsBefore() const { return m_before; }
    [[nodiscard]] const std::vector<ScoreData>& friendsAfter() const { return m_after; }

    /// The country popup has been filled and waits for the screen to show it and clear this.
    bool countryPopupPending = false;

private:
    void submitFinalScore();

    State m_state = State::LoadingBefore;
    bool m_submitted = false;
    std::vector<ScoreData> m_before;
    std::vector<ScoreData> m_after;
};
