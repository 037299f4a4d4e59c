/*
 * Shows one leaderboard at a time on an animated scroll and asks the social manager for its
 * entries. A tab or the toggle changes m_tab or m_daily and calls loadScores(), which retitles the
 * sign, rolls up an open scroll and sends the request. The answer waits in m_pendingList until
 * update() takes it, fills the table and plays the scroll open. The scroll's frame number ties
 * these steps together: it decides whether a roll-up starts and whether the spinner is seen.
 */
#include "display/gui/scores/ScoresMenu.h"

#include "LevelScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/gui/AlignedIconText.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/popups/NoInternetMenu.h"
#include "display/gui/scores/ScoreTable.h"
#include "engine/core/Log.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>
#include <utility>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

constexpr int FULL_SCREEN_LAYER = 0;
constexpr int OVER_LEVEL_LAYER = 3;

// Frames of the scroll.
constexpr int UNROLLED = 24;
// The closing part starts here, past the stop at UNROLLED, and runs to the last frame.
constexpr int ROLL_UP = 26;

constexpr float ACTIVE_TAB_SCALE = 0.78f;
constexpr float IDLE_TAB_SCALE = 0.624f;
constexpr float LOGIN_SCALE = 1.3f;
constexpr float HEADER_SCALE = 0.7f;
constexpr Color HEADER_OUTLINE{86, 40, 6, 128};

struct TabDescription {
    const char* frame;
    float x; ///< From the middle of the screen.
    const char* name;
    const char* emptyMessage;
};

/// In the order of ScoresMenu::Tab.
constexpr std::array<TabDescription, 3> TABS{{
    {"button score local.png", -180, "local", "No results by players from your country! Invite your friends!"},
    {"button score world.png", 0, "world", "No scores! Submit your result to be the first!"},
    {"button score friends.png", 180, "friend", "Invite your friends to compete with them!"},
}};

} // namespace

ScoresMenu::ScoresMenu() : GameScene("ScoresMenu", FULL_SCREEN_LAYER, ZOrder::END_ANIMATION + 200'000)
{
    instance = this;
    // Over a result screen, the buttons below must not be reachable.
    addChild(widgets::touchBlocker({}, -1));
    addChild(widgets::sprite("score back.png", {.anchor = Vec2{0, 0}, .scale = {4, 4 * screenHeight / 933}}));
    addPodium();
    buildScroll();
    buildButtons();
    m_spinner = addChild(widgets::sprite(
        "score loading.png", {.scale = {-1, 1}, .position = {0.5f * screenWidth, screenHeight - 500}, .z = 300}));
}

ScoresMenu::~ScoresMenu()
{
    instance = nullptr;
}

void ScoresMenu::addPodium()
{
    // It fills what a tall screen leaves between the tabs and the unrolled paper.
    constexpr float FLOOR = 262.f;
    constexpr float PAPER_HEIGHT = 630.f;
    Sprite* podium =
        widgets::sprite("score podium.png", {.anchor = Vec2{0.5f, 0}, .position = {0.5f * screenWidth, FLOOR}});
    // On a screen 1136 high, 1136 - 630 - 262 = 244 are left, so a picture 305 high gets a scale
    // of 0.8. Under 0.45 the podium is left out, which also covers a screen so short that the
    // result is negative.
    const float scale = (screenHeight - PAPER_HEIGHT - FLOOR) / podium->getContentSize().height;
    if (scale >= 0.45f)
        addChild(podium)->setScale(std::min(scale, 1.f));
}

void ScoresMenu::buildScroll()
{
    m_scroll = addChild(AnimatedNode::create("score scroll anim", 1.f / 35));
    m_scroll->setPosition(-30, screenHeight + 30);
    // Playing from 0 halts here with the paper open, while playing from ROLL_UP starts past this
    // stop and ends on the last frame.
    m_scroll->addAction(UNROLLED, ActionType::Stop);
    m_scroll->stopAtLastFrame();
    addAnimatedNode(m_scroll);
    // The table hangs on a part of the animation and so moves with the paper. The header and the
    // toggle hang on the sign in the same way.
    m_table = m_scroll->getPart("scroll")->addChild(make<ScoreTable>(), 1000);

    Node* sign = m_scroll->getPart("txt");
    m_header = sign->addChild(widgets::label("", {.outlined = true,
                                                  .color = {255, 160, 71},
                                                  .outline = HEADER_OUTLINE,
                                                  .kerning = 2,
                                                  .lineHeight = 60,
                                                  .position = {134, -25},
                                                  .z = 100'000}));
    MenuItem* toggle =
        widgets::button("day_top_score.png", [this] { changeTimeType(); }, {.pressed = -0.8f, .scale = {1.2f, 0.85f}});
    sign->addChild(widgets::menu({toggle}, {401, -25}, 100'000));
    m_toggleCaption = sign->addChild(widgets::label("", {.font = 0,
                                                         .outlined = true,
                                                         .outline = HEADER_OUTLINE,
                                                         .scale = {0.92f, 1},
                                                         .position = {421, -30},
                                                         .z = 200'000}));
}

void ScoresMenu::buildButtons()
{
    Menu* menu = addChild(widgets::menu({}, {}, 100));
    menu->addChild(widgets::button("Button menue.png", [this] { onBackPressCallback(); },
                                   {.pressed = -0.4f, .scale = 0.935f, .position = {77, 60}}));
    for (std::size_t i = 0; i < TABS.size(); ++i) {
        // Each callback keeps its own copy of the tab. During construction m_tab is still World,
        // so that button starts large, and updateTabs() shrinks it once another tab is chosen.
        const Tab tab = static_cast<Tab>(i);
        m_tabButtons[i] = menu->addChild(widgets::button(TABS[i].frame, [this, tab] { selectTab(tab); },
                                                         {.pressed = 0.3f,
                                                          .scale = tab == m_tab ? ACTIVE_TAB_SCALE : IDLE_TAB_SCALE,
                                                          .position = {0.5f * screenWidth + TABS[i].x, 195}}));
    }

    createFacebookButton();
    addChild(getLoginButton(), 100);
    addChild(getLoginBadge(), 100);
    getLoginButton()->setAnchorPoint({0, 0});
    getLoginButton()->setPosition(0.5f * screenWidth, screenHeight - 508);
    getLoginButton()->setScale(LOGIN_SCALE);
    getLoginBadge()->setScale(LOGIN_SCALE);
}

void ScoresMenu::show()
{
    GameScene::show();
    // A list left over from an earlier showing belongs to an old request and must not be drawn
    // now.
    m_pendingList.reset();
    // Rolled up before a tab is selected: loadScores() then finds no open paper to close, and the
    // spinner shows at once.
    m_scroll->gotoAndStop(0);
    update(0.f);

    const SocialManager& social = *SocialManager::instance;
    reportEvent("Open Leaderboard", "Scores", "Open scores", social.getFriendsAmount(),
                {{"playerIsLogined", social.isFacebookLogged()},
                 {"menuSession", getMenuSession()},
                 {"friendsAmount", social.getFriendsAmount()}});
    m_daily = true;
    selectTab(Tab::Friends);
    // If the answer came inside the request, this draws it now instead of a frame later.
    update(0.f);

    if (!social.hasInternetConnection())
        MenuManager::instance->show(MenuManager::instance->noInternetMenu);
}

void ScoresMenu::hide()
{
    GameScene::hide();
    reportSessionEvent("Close Leaderboard", "Scores", "Close scores");
}

void ScoresMenu::updateSlot()
{
    setLayer(LevelScene::instance ? OVER_LEVEL_LAYER : FULL_SCREEN_LAYER);
}

void ScoresMenu::onBackPress(Key key)
{
    if (takesBackKey(key, "onBackPressCallback"))
        onBackPressCallback();
}

void ScoresMenu::onBackPressCallback()
{
    SoundManager::getInstance()->playButtonPress();
    if (LevelScene::instance)
        MenuManager::instance->hide(this);
    else
        MenuManager::instance->show(MainMenu::instance);
}

// The tab that is already chosen is not skipped, so a tap on it asks for its table again.
void ScoresMenu::selectTab(Tab tab)
{
    m_tab = tab;
    SoundManager::getInstance()->playButtonPress();
    engine::log("[score header] set %s scores", TABS[static_cast<int>(tab)].name);
    loadScores();
}

void ScoresMenu::changeTimeType()
{
    SoundManager::getInstance()->playButtonPress();
    m_daily = !m_daily;
    engine::log("[score header] set changeTimeType %d", !m_daily);
    loadScores();
}

void ScoresMenu::loadScores()
{
    updateHeadersAndIcons();
    // Only paper that lies fully open is rolled up. While it is moving or already closed the
    // scroll is left alone, so quick taps do not restart the movement.
    if (m_scroll->getCurrentFrame() == UNROLLED && !m_scroll->isPlaying())
        m_scroll->gotoAndPlay(ROLL_UP);

    const bool friends = m_tab == Tab::Friends;
    const bool country = m_tab == Tab::Local;
    SocialManager::instance->loadScores(country, m_daily, friends);
    engine::log("[score header] load scores %d %d %d", !m_daily, !friends, !country);
    reportEvent("Change Leaderboard State", "Scores", "Change", 0,
                {{"menuSession", getMenuSession()},
                 {"timeScoreType", m_daily ? "dailyScores" : "allTimeScores"},
                 {"friendsScoreType", friends ? "friendsOnly" : "allPeople"}});
}

void ScoresMenu::updateHeadersAndIcons()
{
    std::string title = m_tab == Tab::Friends ? "friends scores"
                        : m_tab == Tab::World ? "world scores"
                                              : "local scores";
    std::string time = m_daily ? "Daily" : "Overall";
    if (m_tab == Tab::Local) {
        // The word goes here because the country takes the second line: "Daily scores" over
        // "(France)". Without a country it reads "Daily scores" over "local scores", while the
        // world board has "Daily" over "world scores".
        time += " scores";
        const std::string country = GameConfig::getInstance()->getCountry(SocialManager::instance->getCountryCode());
        // With no country known the brackets would hold nothing.
        if (!country.empty())
            title = "(" + country + ")";
    }
    engine::log("[score header] %d %d %d %s %s", m_tab != Tab::Friends, !m_daily, m_tab != Tab::Local, title.c_str(),
                time.c_str());

    m_header->setText(time + '\n' + title);
    // Back to the base scale for each new text, so that the limit starts from 0.7 and not from
    // what an earlier title left.
    m_header->setScale(HEADER_SCALE);
    widgets::limitWidth(*m_header, 270);
    // Names the board that a tap would bring, not the one on show.
    m_toggleCaption->setText(m_daily ? "All scores" : "Daily scores");
}

void ScoresMenu::update(float dt)
{
    GameScene::update(dt);
    getLoginBadge()->setPosition(getLoginButton()->getPosition() + Vec2{123, 0});
    // The list is taken out before it is drawn, so it is drawn once, and one that arrives during
    // the drawing is kept for the next frame.
    if (m_pendingList)
        renderScores(*std::exchange(m_pendingList, std::nullopt));

    const int frame = m_scroll->getCurrentFrame();
    // Frame 0 is the closed paper and ROLL_UP begins the closing, so the spinner turns while there
    // is no table to read.
    m_spinner->setVisible(frame == 0 || frame >= ROLL_UP);
    if (m_spinner->isVisible())
        m_spinner->setRotation(m_spinner->getRotation() + dt * 100);

    updateTabs(dt);
    m_table->update(dt);
}

void ScoresMenu::updateTabs(float dt)
{
    for (std::size_t i = 0; i < m_tabButtons.size(); ++i) {
        MenuItem& button = *m_tabButtons[i];
        const float growth = static_cast<Tab>(i) == m_tab ? 2 * dt : -2 * dt;
        // At 2 per second the gap of 0.156 between the two sizes is crossed in 0.078 seconds, and
        // the clamp stops it there.
        button.setScale(std::clamp(button.getScale() + growth, IDLE_TAB_SCALE, ACTIVE_TAB_SCALE));

        // Runs from 0 at the active size to 1 at the idle one. Halfway, at a scale of 0.702, it is
        // 0.5 and the tint 0.225.
        const float idleness = (ACTIVE_TAB_SCALE - button.getScale()) / (ACTIVE_TAB_SCALE - IDLE_TAB_SCALE);
        widgets::normalPicture(button).setTint(0.45f * idleness, 53, 2, 2);
    }
}

void ScoresMenu::renderScores(std::vector<ScoreData> list)
{
    m_scroll->gotoAndPlay(0);
    // Bots join only the friends' board, and before the test for an empty list, so the invitation
    // appears only if the list is empty even after that.
    if (m_tab == Tab::Friends)
        SocialManager::instance->putBotsIntoScores(list, m_daily);

    if (list.empty())
        m_table->showMessage(TABS[static_cast<int>(m_tab)].emptyMessage);
    else
        m_table->showRows(list);
}
