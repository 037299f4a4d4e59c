/*
 * Turns one LeaderboardMove into a row that starts at its old place and goes to its new one. The
 * constructor picks the record to show, builds the nodes and starts every tween; the tweens change
 * plain members, and update() writes those to the nodes. The player's row travels slowly with a
 * swelling avatar, the others slide one after another, and changed numbers pop when the row
 * arrives.
 */
#include "display/gui/result/ResultLeaderboardIcon.h"

#include "display/gui/Avatar.h"
#include "display/gui/Widgets.h"
#include "display/gui/result/ResultLeaderboard.h"
#include "tween/Animate.h"

using namespace engine;

namespace {

constexpr Color GOLD{255, 204, 1};
constexpr float AVATAR_WIDTH = 64.f;
constexpr float AVATAR_X = -11.f;
constexpr float MAX_SCORE_WIDTH = 120.f;
constexpr float BACKGROUND_X = 75.f;

/// Rows enter and leave through the place below the window.
constexpr int OUTSIDE = LeaderboardWindow::SIZE;
constexpr float MOVE_DELAY_MS = 800.f;
constexpr float POP_SCALE = 1.6f;

} // namespace

ResultLeaderboardIcon::ResultLeaderboardIcon(const LeaderboardMove& move)
{
    // A score below 1 counts as no place, even if the record was in the old window.
    const bool hadNoPlace = move.beforeIndex < 0 || move.before.position < 0 || move.before.score < 1;
    const bool gone = move.afterIndex < 0 || move.after.position < 0;
    // Somebody without an old place is shown with the new record. The exception is the player who
    // is missing from the new window, for whom the old record is the usable one.
    const ScoreData& shown = hadNoPlace && !(gone && move.before.isPlayer) ? move.after : move.before;
    // Set before the labels and background are built and the movement is chosen, as they all
    // depend on it.
    m_isPlayer = shown.isPlayer;
    const bool isNew = hadNoPlace && !m_isPlayer;

    setCascadeOpacity(true);
    m_avatar = addChild(
        widgets::place(make<Avatar>(Avatar::LARGE_PLACEHOLDER, AVATAR_WIDTH), {.position = {AVATAR_X, 0}, .z = 1}));
    m_avatar->showPicture(shown.avatar);
    buildLabels(shown);
    buildBackground(move.before.score != 0 || move.after.score != 0);

    // A friend who had index 3 but no score still enters from below, at index 5, and fades in. The
    // player is never treated as new and starts from the old index if there is one.
    const int startIndex = isNew || move.beforeIndex < 0 ? OUTSIDE : move.beforeIndex;
    const int endIndex = gone ? OUTSIDE : move.afterIndex;
    const float endY = ResultLeaderboard::getPosByLocalRating(endIndex);
    m_y = ResultLeaderboard::getPosByLocalRating(startIndex);
    m_alpha = isNew ? 0.f : 1.f;
    const float arrivalMs = m_isPlayer && startIndex != endIndex ? travel(endY) : slide(startIndex, endY, gone);

    // A new row already shows its final numbers, and a leaving one has none to change to.
    if (!isNew && !gone) {
        if (move.before.position != move.after.position)
            popTo(m_place, move.after.position, arrivalMs);
        if (move.before.score != move.after.score)
            popTo(m_score, move.after.score, arrivalMs);
    }
    // Needs labels, avatar and background to exist, and puts the starting values on them before
    // the row is first drawn.
    ResultLeaderboardIcon::update(0.f);
}

void ResultLeaderboardIcon::buildLabels(const ScoreData& shown)
{
    m_place.scale = m_isPlayer ? 0.85f : 0.75f;
    m_place.label = addChild(widgets::label(std::to_string(shown.position), {.outlined = true,
                                                                             .color = m_isPlayer ? Color::WHITE : GOLD,
                                                                             .outline = {65, 44, 33},
                                                                             .kerning = 1,
                                                                             .anchor = Vec2{0.85f, 0.5f},
                                                                             .position = {-58, 0}}));
    m_score.scale = m_isPlayer ? 0.95f : 0.85f;
    m_score.label = addChild(widgets::label(
        std::to_string(shown.score),
        {.color = m_isPlayer ? GOLD : Color::WHITE, .kerning = 1, .anchor = Vec2{0, 0.5f}, .position = {32, 0}}));
}

void ResultLeaderboardIcon::buildBackground(bool hasScore)
{
    // Only the player's is long enough to show beside the board.
    const bool showsBest = m_isPlayer && hasScore;
    // The panels are built three times too large and scaled by a third, so 410 stays 410 wide and
    // 180 becomes 60 high, with the slices' borders a third of their size.
    const float width = showsBest ? 410.f : 170.f;
    m_background = widgets::group({.z = -100});
    for (const float opacity : {128.f, 200.f})
        m_background->addChild(
            widgets::panel("black 9slice.png", {3 * width, 180}, {.scale = 1.f / 3, .opacity = opacity}));
    if (showsBest) {
        m_background->addChild(widgets::label(
            "your\nBEST!",
            {.font = 0, .color = {255, 193, 12}, .kerning = 1, .lineHeight = 30, .scale = 0.9f, .position = {145, 0}}));
    }
}

float ResultLeaderboardIcon::travel(float endY)
{
    constexpr float TRAVEL_MS = 1150.f;
    constexpr float SWELL_MS = 0.45f * TRAVEL_MS;
    constexpr float SWOLLEN = 1.75f;
    animate(this, TRAVEL_MS, Ease::Linear).to(m_y, endY).after(MOVE_DELAY_MS);
    // The avatar swells for 517.5 ms, holds for 115 ms and shrinks for 517.5 ms, which adds up to
    // the 1150 ms of the travel.
    animate(this, SWELL_MS, Ease::ExpoOut).to(m_avatarFactor, SWOLLEN).after(MOVE_DELAY_MS).then([this] {
        animate(this, SWELL_MS, Ease::ExpoIn).to(m_avatarFactor, 1.f).after(TRAVEL_MS - 2 * SWELL_MS);
    });
    // 800 + 1150 - 100 = 1850 ms: the numbers pop slightly before the row stands still.
    return MOVE_DELAY_MS + TRAVEL_MS - 100.f;
}

float ResultLeaderboardIcon::slide(int startIndex, float endY, bool gone)
{
    constexpr float SLIDE_MS = 400.f;
    // Friends set off 80 ms apart from top to bottom: row 3 starts at 800 + 240 = 1040 ms and
    // arrives at 1440.
    const float delayMs = MOVE_DELAY_MS + (m_isPlayer ? 0.f : 80.f * static_cast<float>(startIndex));
    animate(this, SLIDE_MS, Ease::QuartInOut).to(m_y, endY).after(delayMs);
    animate(this, 250, Ease::QuadInOut).to(m_alpha, gone ? 0.f : 1.f).after(delayMs);
    return delayMs + SLIDE_MS;
}

void ResultLeaderboardIcon::popTo(PoppingNumber& number, int value, float delayMs)
{
    // A tween starts from the value that it finds, so the label is stretched only for that moment.
    number.pop = POP_SCALE;
    // The old text stays until the delay is over, then text and stretch change together. The
    // lambda keeps a reference to `number`, so it has to be a member of this row and not a local.
    animate(this, 750, Ease::ElasticOut).to(number.pop, 1.f).after(delayMs).onDelayEnd([&number, value] {
        number.label->setText(std::to_string(value));
        number.pop = POP_SCALE;
    });
    // Keeps the label at its normal height during the delay.
    number.pop = 1.f;
}

void ResultLeaderboardIcon::update(float dt)
{
    setOpacity(m_alpha * 255);
    setPositionY(m_y);
    // The background is not a child of the row, so opacity and position have to be passed on by
    // hand.
    m_background->setOpacity(m_alpha * 255);
    m_background->setPosition(getPosition() + Vec2{BACKGROUND_X, 0});

    m_avatar->update(dt);
    m_avatar->setScale(m_avatarFactor);
    for (const PoppingNumber* number : {&m_place, &m_score})
        number->label->setScale(number->scale, number->scale * number->pop);
    // Comes after the scales are set, so that the limit applies to this frame's scale.
    widgets::limitWidth(*m_score.label, MAX_SCORE_WIDTH);
}
