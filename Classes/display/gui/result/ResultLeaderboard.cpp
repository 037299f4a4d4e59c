/*
 * Builds the board with one row per LeaderboardMove, fits it to the screen through ResultRules and
 * slides it in from the left. The rows run their own tweens, and update() steps them, so the
 * result screen has to call it every frame. There may be just one board at a time, reachable
 * through `instance`.
 */
#include "display/gui/result/ResultLeaderboard.h"

#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/result/ResultLeaderboardIcon.h"
#include "display/gui/result/ResultMenu.h"
#include "display/gui/result/ResultRules.h"
#include "display/gui/scores/ScoresMenu.h"
#include "engine/core/Log.h"
#include "social/SocialManager.h"
#include "tween/Animate.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

ResultLeaderboard::ResultLeaderboard(const std::vector<ScoreData>& before, const std::vector<ScoreData>& after)
{
    check(!instance);
    instance = this;
    if (const auto player = std::ranges::find_if(after, &ScoreData::isPlayer); player != after.end())
        m_playerPosition = player->position;

    const Node* back =
        addChild(widgets::sprite("result score.png", {.scale = {0.965f, 0.65f}, .rotation = 90, .position = {-15, 0}}));
    addChild(widgets::menu({widgets::invisibleButton({}, {.scale = {5, 10}})}, {17, 0}, 50));
    m_helpMenu = addChild(
        widgets::menu({widgets::button("banner score pause0002.png", loadHelp, {.scale = 0.8f})}, {43, 204}, 50));

    // The player's row gets the higher z, so it passes in front of the others as it climbs.
    // Backgrounds are added to the board and not to their rows, so that with their z of -100 they
    // lie behind all of them.
    for (const LeaderboardMove& move : LeaderboardWindow::moves(before, after)) {
        ResultLeaderboardIcon* row = ResultLeaderboardIcon::create(move);
        m_rows.push_back(addChild(row, row->isPlayer() ? 300 : 100));
        addChild(row->getBackground());
    }

    // Turned upright, the back's width is the board's height.
    const float halfHeight = back->getContentSize().width * back->getScaleX() / 2;
    const PanelPlace place =
        ResultRules::leaderboardPlace({GameUtils::screenWidth, GameUtils::screenHeight}, halfHeight);
    setScale(place.scale);
    setPositionY(place.position.y);
    m_x = -280.f;
    animate(this, 650, Ease::ElasticOut).to(m_x, place.position.x).after(150);
    // Applies the starting x of -280 at once; until the first step from outside the board would
    // otherwise stand at its default x.
    ResultLeaderboard::update(0.f);
}

ResultLeaderboard::~ResultLeaderboard()
{
    // Clears the pointer just when it is this board's own.
    if (instance == this)
        instance = nullptr;
}

void ResultLeaderboard::update(float dt)
{
    setPositionX(m_x);
    for (ResultLeaderboardIcon* row : m_rows)
        row->update(dt);

    const MenuButtonShowData& rule = GameConfig::getInstance()->etc().menuShow.at("leaderboard");
    m_helpMenu->setVisible(rule.check(SocialManager::instance->getActiveBotsAmount()));
}

float ResultLeaderboard::getPosByLocalRating(int index)
{
    constexpr int MIDDLE = LeaderboardWindow::SIZE / 2;
    constexpr float ROW_HEIGHT = 75.f;
    // Index 0 is at 150, index 2 at 0 and index 4 at -150. Index 5, the place below the window,
    // gives -225.
    return static_cast<float>(MIDDLE - index) * ROW_HEIGHT;
}

void ResultLeaderboard::loadHelp()
{
    // Without a result screen the press does nothing.
    if (!ResultMenu::instance)
        return;

    reportEvent("Result Leaderboard Hint Press", "Level Complete", "Tap on leaderboard");
    MenuManager::instance->show(ScoresMenu::instance);
}
