/*
 * Builds the achievements screen and steps through a queue of presentations. show() queues the
 * achievements that are marked as new, update() takes the next one whenever the timer runs out,
 * and taking it scrolls the list to its group. Arrival plays the group's animation and starts the
 * timer again. While m_presenting is set, a touch skips ahead instead of dragging the list. The
 * collected flags are written in hide() and read in the constructor by position, so the order of
 * m_achievements is part of the save format.
 */
#include "display/gui/achievements/AchievementMenu.h"

#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/achievements/AchievementGroup.h"
#include "display/gui/achievements/AchievementList.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "engine/core/Log.h"
#include "social/SocialEvent.h"
#include "upgrade/AchievementKinds.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* SAVE_KEY = "achivementSaveKey";
constexpr float FIRST_PRESENTATION_DELAY = 0.1f;
constexpr float PRESENTATION_SECONDS = 0.85f;
constexpr float CENTRED_TOLERANCE = 10;

} // namespace

AchievementMenu::AchievementMenu() : GameScene("AchievementMenu", 0)
{
    instance = this;
    Sprite* back = addChild(widgets::sprite("achievement_back.png", {.anchor = Vec2{0, 0}}));
    // Scaled as if the picture were 20 units lower than it is, so that it reaches past the top
    // edge: one 120 high on a screen of 1000 gets a scale of 10 and covers 1200.
    back->setScale(4, GameUtils::screenHeight / (back->getContentSize().height - 20));
    createGroups();
    addChild(widgets::menu({widgets::button("Button menue.png", [this] { close(); },
                                            {.pressed = -0.4f, .scale = 0.9f, .position = {80, 64}})}));
    listenToTouches();

    // The collected flags are restored before the first update looks at the achievements, and
    // m_loading is cleared only after both, so that isLoading() holds throughout.
    load();
    updateAchievements(0);
    m_loading = false;
    SaveManager::instance->addGameLaunch();
}

AchievementMenu::~AchievementMenu()
{
    instance = nullptr;
}

void AchievementMenu::createGroups()
{
    m_list = addChild(make<AchievementList>());
    for (AchievementLevels& group : createAchievements()) {
        std::vector<Achievement*> levels;
        // Ownership moves to m_achievements, while the group gets plain pointers in the same
        // order. They stay valid when the vector grows, because the achievements themselves do not
        // move.
        for (std::unique_ptr<Achievement>& level : group)
            levels.push_back(m_achievements.emplace_back(std::move(level)).get());
        m_list->addGroup(AchievementGroup::create(std::move(levels)));
    }
}

void AchievementMenu::listenToTouches()
{
    const auto began = [this](const Touch& touch, Event&) {
        // Skipping the last presentation clears m_presenting, so the same touch can go on to drag
        // the list. If another one follows, no drag begins, and drag() and endDrag() ignore the
        // rest of the touch.
        skipCurrentAnimation();
        if (m_presenting)
            log("ach touch return %d %d", m_presenting, m_list->isScrollingTo());
        else
            m_list->beginDrag(touch.location.y);
        return true;
    };
    const auto moved = [this](const Touch& touch, Event&) { m_list->drag(touch.location.y); };
    const auto ended = [this](const Touch& touch, Event&) {
        if (const AchievementGroup* tapped = m_list->endDrag(touch.location.y))
            tapped->getShownLevel().onCellPress();
    };
    setTouchListener({began, moved, ended});
}

void AchievementMenu::show()
{
    GameScene::show();
    m_presenting = false;
    m_presentationQueue.clear();
    m_presented = nullptr;
    // Forgets the group of the last visit; otherwise centerOnAchievement() would return early if
    // that group came first again, and its animation would not be played.
    setCentredGroup(nullptr);
    m_list->stopScrolling();
    tryPlayAnimations();
    destroyObjectsByType(GameObjectType::MovingCoin);
    // Puts the list in its place without letting time pass, so no presentation starts yet.
    update(0);
    report("Open Achievement Menu", "Open menu");
}

void AchievementMenu::hide()
{
    GameScene::hide();
    report("Close Achievement Menu", "Close menu");
    destroyObjectsByType(GameObjectType::MovingCoin);
    fastSkipAnimation();
    save();
}

void AchievementMenu::update(float dt)
{
    m_list->update(dt);
    GameScene::update(dt);
    // The timer rests while the list is scrolling, so a presentation gets its full time from the
    // arrival on.
    if (!m_presenting || m_list->isScrollingTo())
        return;
    m_presentationTimer -= dt;
    if (m_presentationTimer <= 0)
        playNextAnimation();
}

void AchievementMenu::close()
{
    MenuManager::instance->show(MainMenu::instance);
}

void AchievementMenu::onBackPress(Key key)
{
    if (takesBackKey(key, "close"))
        close();
}

void AchievementMenu::report(const char* name, const char* action) const
{
    const int waiting = getWaitingForCollectAchievements();
    reportEvent(name, "Achievement", action, waiting,
                {{"menuSession", getMenuSession()}, {"newAchievementsAmount", waiting}});
}

void AchievementMenu::updateAchievements(float dt)
{
    for (const auto& achievement : m_achievements)
        achievement->update(dt);
}

int AchievementMenu::getWaitingForCollectAchievements() const
{
    return static_cast<int>(std::ranges::count_if(m_achievements, [](const auto& achievement) {
        return achievement->isAchieved() && !achievement->isCollected();
    }));
}

int AchievementMenu::getAmountOfAchievedAchievements() const
{
    return static_cast<int>(std::ranges::count_if(m_achievements, &Achievement::isAchieved));
}

bool AchievementMenu::hasCompletedCollectablesAchievement(Season season) const
{
    return std::ranges::any_of(m_achievements, [season](const auto& achievement) {
        // The cast gives null for achievements of other kinds, which are thereby passed over.
        const auto* seasonal = dynamic_cast<const CollectablesAchievement*>(achievement.get());
        return seasonal && seasonal->getSeason() == season && seasonal->isAchieved();
    });
}

bool AchievementMenu::hasCompletedAllCollectablesAchievement() const
{
    return std::ranges::all_of(std::array{Season::Egypt, Season::Winter, Season::Forest, Season::Usual},
                               [this](Season season) { return hasCompletedCollectablesAchievement(season); });
}

// Writes one character per achievement: "101" means that the first and the third of three are
// collected.
void AchievementMenu::save() const
{
    std::string flags;
    for (const auto& achievement : m_achievements)
        flags += achievement->isCollected() ? '1' : '0';
    SaveManager::instance->saveString(SAVE_KEY, flags);
    SaveManager::instance->flush();
}

void AchievementMenu::load()
{
    const std::string flags = SaveManager::instance->getString(SAVE_KEY);
    // A string of at most one character counts as no save, and nothing is collected.
    if (flags.size() <= 1)
        return;
    // Reads as far as both go: achievements beyond the end of a shorter string are left as they
    // are, and surplus characters are ignored.
    for (std::size_t i = 0; i < std::min(flags.size(), m_achievements.size()); ++i) {
        if (flags[i] == '1')
            m_achievements[i]->collect(false);
    }
}

float AchievementMenu::limitPanelPos(float y) const
{
    return m_list->limit(y);
}

// The offset is the full way to the middle, while the returned position is limited. With a screen
// of 1000 and the icon at 300 the offset is 200, but near an end of the list the position may
// change by less.
float AchievementMenu::getCenterPos(const AchievementGroup& group, float& offset) const
{
    offset = GameUtils::screenHeight / 2 - group.getIconScreenY();
    return limitPanelPos(m_list->getPositionY() + offset);
}

void AchievementMenu::setCentredGroup(AchievementGroup* group)
{
    // The old group is released before the new one is marked, so that at most one is centred, and
    // none after a null.
    if (m_centredGroup)
        m_centredGroup->setCentred(false);
    m_centredGroup = group;
    if (group)
        group->setCentred(true);
}

void AchievementMenu::centerOnAchievement(AchievementGroup* group)
{
    // Reached when two new levels of one group follow each other. The timer is not restarted, so
    // once it has run out the next update moves on to the following entry.
    if (group == m_centredGroup)
        return;
    setCentredGroup(group);
    float offset = 0;
    const float y = getCenterPos(*group, offset);
    if (std::abs(offset) > CENTRED_TOLERANCE)
        m_list->scrollTo(y, [this] { stopTweenAfterCentering(); });
    else
        stopTweenAfterCentering();
}

void AchievementMenu::stopTweenAfterCentering()
{
    // Needed even after the tween has arrived, since it clears isScrollingTo(), without which
    // update() would not count the timer down.
    m_list->stopScrolling();
    // Centering can also be asked for from outside, with no presentation running; then there is
    // nothing to play.
    if (!m_presenting)
        return;
    m_centredGroup->playAchieveAnimation();
    m_presentationTimer = PRESENTATION_SECONDS;
}

void AchievementMenu::tryPlayAnimations()
{
    for (const auto& achievement : m_achievements) {
        if (!achievement->isNew())
            continue;
        // Cleared on queueing, so the next show() does not present it again.
        achievement->clearNew();
        achievement->getGroup()->prepareAchieveAnimation();
        m_presentationQueue.push_back(achievement.get());
    }
    m_presenting = !m_presentationQueue.empty();
    m_presentationTimer = FIRST_PRESENTATION_DELAY;
}

void AchievementMenu::playNextAnimation()
{
    // Tested before an entry is taken, so the last one leaves m_presenting set and keeps its time
    // on the screen; the call after it ends the presentation.
    m_presenting = !m_presentationQueue.empty();
    if (!m_presenting)
        return;
    m_presented = m_presentationQueue.front();
    m_presentationQueue.pop_front();
    centerOnAchievement(m_presented->getGroup());
}

void AchievementMenu::skipCurrentAnimation()
{
    // Before the first presentation has started m_presented is null, and a touch changes nothing.
    if (!m_presenting || !m_presented)
        return;
    m_list->stopScrolling();
    // Started first, in case it had not been yet, so that its notification is withdrawn all the same.
    m_centredGroup->playAchieveAnimation();
    m_centredGroup->lightUp();
    playNextAnimation();
}

void AchievementMenu::fastSkipAnimation()
{
    m_presentationQueue.clear();
    // Has to be cleared before the next call, which then just stops the list and leaves alone
    // m_centredGroup, which may be null here.
    m_presenting = false;
    stopTweenAfterCentering();
    for (AchievementGroup* group : m_list->getGroups())
        group->playAchieveAnimation();
}
