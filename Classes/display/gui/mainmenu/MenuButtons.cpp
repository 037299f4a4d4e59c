/*
 * Lays out the main menu's button columns and moves them in and out. Tweens never touch the
 * columns or the video button directly: they change plain numbers for the height, the video's
 * offset and the blink, and update copies those to the nodes, so nothing moves unless update runs.
 * The spawners handle the single buttons within a column, while the height moves both columns at
 * once. A showing begins with reset, which gives these numbers their starting values, before the
 * slides are asked for.
 */
#include "display/gui/mainmenu/MenuButtons.h"

#include "display/gui/Widgets.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/mainmenu/CountBadge.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "social/SocialManager.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float SHOWN_Y = 85.f;
constexpr float DROPPED_Y = -550.f;
constexpr int COLUMN_Z = 100;
constexpr float BUTTON_SCALE = 0.75f;
constexpr float WAITING_DISTANCE = 200.f;
constexpr float STAGGER_MS = 50.f;

constexpr float FRIENDS_Y = 44.f;
constexpr float ROW_STEP = 78.f;
// From the bottom up, friends stands at 44, achievements at 122, scores at 200 and settings at 44
// + 234 + 56 = 334.
constexpr float GAP_BELOW_SETTINGS = 56.f;
constexpr Vec2 VIDEO_FROM_POTIONS{3, 240};

bool passes(const char* rule, int amount)
{
    // The lookup throws for a name that the configuration lacks, so each rule used here must have
    // an entry there.
    return GameConfig::getInstance()->etc().menuShow.at(rule).check(amount);
}

} // namespace

// Both columns start at the dropped height and stay below the screen until reset raises them.
MenuButtons::MenuButtons(MainMenu& menu) : m_menu(menu), m_columnY(DROPPED_Y)
{
    buildLeftColumn();
    buildRightColumn();
}

void MenuButtons::buildLeftColumn()
{
    const auto button = [this](const char* picture, float y, float scale, void (MainMenu::*action)()) {
        const Vec2 position{GameUtils::screenWidth / 2 - 255, y};
        // The press handler keeps a pointer to this object, which must therefore stay alive and in
        // place as long as its buttons can be pressed.
        return widgets::button(picture, [this, action] { (m_menu.*action)(); },
                               {.pressed = 0.4f, .scale = scale, .position = position});
    };
    m_achievements = button("Button achive.png", FRIENDS_Y + ROW_STEP, BUTTON_SCALE, &MainMenu::onAchieveButtonPress);
    m_friends = button("Button friens.png", FRIENDS_Y, BUTTON_SCALE, &MainMenu::onFriendsButtonPress);
    m_scores = button("Button score.png", FRIENDS_Y + 2 * ROW_STEP, BUTTON_SCALE, &MainMenu::loadScoresCallback);
    MenuItem* settings = button("Button settings0001.png", FRIENDS_Y + 3 * ROW_STEP + GAP_BELOW_SETTINGS, 0.975f,
                                &MainMenu::openSettings);

    m_achievementsBadge = m_achievements->addChild(make<CountBadge>(Vec2{103, 10}, 0.83f));
    m_leftColumn = m_menu.addChild(widgets::menu({m_friends, m_scores, settings, m_achievements}, {}, COLUMN_Z));
    m_leftSpawner.emplace(std::vector<Node*>{m_achievements, m_friends, m_scores, settings}, STAGGER_MS,
                          -WAITING_DISTANCE);
}

void MenuButtons::buildRightColumn()
{
    m_rightColumn = m_menu.addChild(widgets::group({.z = COLUMN_Z}));
    std::vector<Node*> nodes;
    std::vector<MenuItem*> items;
    const auto add = [&](NewButtonType type) {
        // The index falls through the depths: shop, wheel and potions get 100, 99 and 98, and
        // their glows 0, -1 and -2. Every glow thus lies under every button, not just under its
        // own.
        const int index = static_cast<int>(nodes.size());
        MainMenuNewButton* button = m_rightColumn->addChild(MainMenuNewButton::create(type, BUTTON_SCALE), 100 - index);
        m_rightColumn->addChild(button->getGlow(), -index);
        nodes.push_back(button);
        items.push_back(button->getItem());
        return button;
    };
    m_shop = add(NewButtonType::Shop);
    m_wheel = add(NewButtonType::Wheel);
    m_potions = add(NewButtonType::Potions);
    m_rightSpawner.emplace(nodes, STAGGER_MS, WAITING_DISTANCE, items);

    // This button belongs to the menu and not to the column, so it doesn't sink with it. Its glow
    // is not added to the scene, because updateGlow keeps it hidden for this type.
    m_video = m_menu.addChild(MainMenuNewButton::create(NewButtonType::Video, BUTTON_SCALE), 100'000'000);
    m_videoHome = m_potions->getPosition() + VIDEO_FROM_POTIONS;
}

void MenuButtons::reset(bool visible)
{
    // Running tweens go first; an unfinished drop would otherwise pull the columns down again
    // after the height is set.
    tweener().killTweensOf(m_lifetime);
    m_columnY = SHOWN_Y;
    m_videoOffset = WAITING_DISTANCE;
    m_blink = 0.f;
    m_leftColumn->setVisible(visible);
    m_rightColumn->setVisible(visible);
}

void MenuButtons::slideIn(float delayMs)
{
    // The right column comes 200 ms ahead of the left: a delay of -450 leaves 250 ms for the left
    // and 50 ms for the right.
    m_leftSpawner->show(delayMs + 700);
    m_rightSpawner->show(delayMs + 500);
}

void MenuButtons::slideOut()
{
    m_leftSpawner->hide(1);
    m_rightSpawner->hide(1);
}

void MenuButtons::drop()
{
    // They sink in sight for a moment, and the run has begun: a press on one would open nothing, so none looks as
    // though it could be pressed.
    m_leftSpawner->hold();
    m_rightSpawner->hold();
    animate(m_lifetime, 400, Ease::ElasticInOut).to(m_columnY, DROPPED_Y);
}

void MenuButtons::slideInVideo()
{
    // The offset runs from the 200 set by reset down to 0. Without a reset in between, a second
    // call has no way left to go.
    animate(m_lifetime, 600, Ease::ElasticOut).to(m_videoOffset, 0.f);
}

void MenuButtons::blinkAchievements()
{
    // Only the blink's own tween is stopped, so that an older one doesn't fight the new one while
    // a drop or the video's slide goes on.
    tweener().killTweensOf(&m_blink);
    m_blink = 1.f;
    animate(m_lifetime, 500, Ease::QuadInOut).to(m_blink, 0.f);
}

void MenuButtons::update(float dt)
{
    m_leftSpawner->update(dt);
    m_rightSpawner->update(dt);
    m_leftColumn->setPositionY(m_columnY);
    m_rightColumn->setPositionY(m_columnY);
    m_video->setPosition(m_videoHome + Vec2{m_videoOffset, 0});

    for (MainMenuNewButton* button : sideButtons())
        button->update(dt);
    // This has to follow the loop, since the button's own update has just set its visibility by
    // the general rules. The answer given here replaces that one and does not look at the number
    // of launches.
    m_video->setVisible(m_menu.areButtonsShown() && !m_menu.isPlayStarted() && SaveManager::instance->canWatchVideo());
    updateLeftColumn();
}

void MenuButtons::updateLeftColumn()
{
    const AchievementMenu& achievements = *AchievementMenu::instance;
    // At the height of the blink the scale is 0.75 * 1.2 = 0.9, and it sinks back to 0.75 as the
    // blink fades.
    m_achievements->setScale(BUTTON_SCALE * (1 + 0.2f * m_blink));
    widgets::normalPicture(*m_achievements).setBrightness(m_blink);
    m_achievementsBadge->setCount(achievements.getWaitingForCollectAchievements());
    // The badge counts achievements waiting to be collected, but the button's presence goes by
    // those achieved, so it stays after the last one is collected.
    m_achievements->setVisible(passes("achievements", achievements.getAmountOfAchievedAchievements()));

    const SocialManager& social = *SocialManager::instance;
    m_scores->setVisible(social.isFacebookLogged() || passes("leaderboard", social.getActiveBotsAmount()));
    // The amount is fixed at 1, so for a player who isn't logged in the configured rule alone
    // decides.
    m_friends->setVisible(social.isFacebookLogged() || passes("friend", 1));
}

MainMenuNewButton* MenuButtons::getSideButton(NewButtonType type) const
{
    switch (type) {
    case NewButtonType::Shop: return m_shop;
    case NewButtonType::Wheel: return m_wheel;
    case NewButtonType::Potions: return m_potions;
    case NewButtonType::Video: return m_video;
    // The menu type has no button here, so callers must be ready for null.
    case NewButtonType::Menu: break;
    }
    return nullptr;
}

bool MenuButtons::hasSideButtonNews() const
{
    // A button can have an amount while its rules still hide it, and such news must not count. The
    // amount is asked first, so the potions rule, which may write to the save, runs only when
    // there are new potions.
    return std::ranges::any_of(
        sideButtons(), [](const MainMenuNewButton* button) { return button->getAmount() > 0 && button->canBeShown(); });
}
