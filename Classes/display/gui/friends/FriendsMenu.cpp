/*
 * Shows the sliding friends panel with its dimmer, scrolling column and first-time hint. show()
 * rebuilds the column if needed, resets the scrolling and starts the slide; slideLeft() reports
 * the closing and hides the menu when its tween ends. Tweens and touches change only fields such
 * as m_panelOffsetX and m_scrollY, and update() moves the nodes to match. Touches go on to the
 * cells, which are told at the end whether the touch was a tap.
 */
#include "display/gui/friends/FriendsMenu.h"

#include "AppScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/friends/FriendIcon.h"
#include "engine/core/Log.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;
using GameUtils::screenHeight;

namespace {

constexpr int MENU_LAYER = 2;
constexpr int INVITE_CELLS = 10;
constexpr float HIDDEN_X = -350.f;
constexpr float SLIDE_MS = 300.f;

// Applied once per update() whatever its dt: ten updates leave about a fifth of the speed.
constexpr float FLING_DAMPING_PER_FRAME = 0.85f;
// In units per second; a slower release stops the column at once.
constexpr float SLOWEST_FLING = 80.f;
/// A touch that has moved the column further is a drag, not a tap.
constexpr float LONGEST_TAP = 15.f;

constexpr const char* TILE_FRAME = "friends panel back.png";

/// Cells shrink on screens that are wider than the design.
float cellFactor()
{
    // A screenFactor of 1 or more gives 0.88. At 0.8 the power is about 0.61 and the cells get
    // about 0.54.
    return std::clamp(std::pow(GameUtils::screenFactor, 2.2f), 0.f, 1.f) * 0.88f;
}

} // namespace

FriendsMenu::FriendsMenu() : GameScene("FriendsMenu", MENU_LAYER, ZOrder::END_ANIMATION + 100'001)
{
    m_dimmer = addChild(widgets::group());
    m_dimmer->addChild(widgets::dimmer());
    m_content = addChild(Node::create());

    addChild(
        widgets::sprite("friends panel foot.png", {.anchor = Vec2{0, 0}, .scale = {2 * cellFactor(), 1.45f}, .z = 99}));
    const auto goBack = [this] {
        SoundManager::getInstance()->playButtonPress();
        slideLeft();
    };
    MenuItem* back =
        widgets::button("Button menue.png", goBack, {.scale = 0.805f, .position = {92 * cellFactor(), 55}});
    addChild(widgets::menu({back}, {}, 100));
    buildHint();

    setTouchListener({.onBegan = [this](const Touch& touch, Event&) { return onTouchBegan(touch); },
                      .onMoved = [this](const Touch& touch, Event&) { onTouchMoved(touch); },
                      .onEnded = [this](const Touch& touch, Event&) { onTouchEnded(touch); },
                      .swallows = true});
}

// The hint hangs on m_content rather than on m_column, because rebuildColumn() destroys the column
// while the hint has to last.
void FriendsMenu::buildHint()
{
    // Inside the column, so that it keeps pointing at its cell.
    m_hint = m_content->addChild(widgets::group({.z = 500}));
    m_hintArrow = m_hint->addChild(widgets::sprite("hint arrow.png", {.scale = 0.7f, .rotation = 90, .z = 1}));
    m_hint->addChild(
        widgets::hintBubble("Tap to invite\nfriend", {475, 160}, {}, {.scale = 0.7f, .position = {200, 0}}));
}

void FriendsMenu::show()
{
    GameScene::show();
    m_dragging = false;
    m_scrollY = 0.f;
    m_scrollVelocity = 0.f;

    const std::vector<FriendData>& friends = SocialManager::instance->getFriends();
    engine::log("friends: compare size");
    engine::log("friends: compare friends");
    // m_cells is empty only before the first build, as invite cells are added each time. Only ids
    // are compared; a friend's online state and bonus are read by the cells themselves.
    if (m_cells.empty() || !std::ranges::equal(friends, m_friendIds, {}, &FriendData::id))
        rebuildColumn(friends);

    // slideRight() starts from the current offset, so the panel has to be put outside first.
    m_panelOffsetX = HIDDEN_X;
    slideRight();
    showHintOnce();
    reportFriendsEvent("Open Friends Menu", "Open");
    // Applies the starting offset and scroll to the nodes at once, without waiting for the next
    // step.
    update(0.f);
}

// Takes the list by value, so sorting it leaves SocialManager's own list as it is. The cells are
// children of m_column, and m_cells only points to them, so both must be replaced together.
void FriendsMenu::rebuildColumn(std::vector<FriendData> friends)
{
    engine::log("not same...");
    // Most points first; friends with equal points keep their order.
    std::ranges::stable_sort(friends, std::greater(), &FriendData::getOrderPoints);
    SocialManager::instance->loadFriendAvatars();

    m_friendIds.clear();
    m_cells.clear();
    for (const SocialBot* bot : SocialManager::instance->getActiveBots())
        m_cells.push_back(FriendIcon::create("", bot));
    for (const FriendData& person : friends) {
        m_friendIds.push_back(person.id);
        m_cells.push_back(FriendIcon::create(person.id, nullptr));
    }
    for (int i = 0; i < INVITE_CELLS; ++i)
        m_cells.push_back(FriendIcon::create("", nullptr));

    GameUtils::destroySprite(m_column);
    m_column = m_content->addChild(Node::create());
    const float factor = cellFactor();
    const Size cell = m_cells.back()->getContentSize();
    // The step shrinks faster than the cells, which closes the gaps on wide screens. For a cell
    // 175 high and a factor of 0.88 it is 200 * 0.826 = 165, while the cell itself takes 154.
    const float step = (cell.height + 25) * std::pow(factor, 1.5f);
    engine::log("place panels");
    addBackground(std::max(screenHeight, step * static_cast<float>(m_cells.size())), factor);

    engine::log("place icons");
    // The first cell's centre lies half a step below the top of the screen.
    Vec2 position{(cell.width * 0.5f + 8) * factor, screenHeight - 0.5f * step};
    int z = static_cast<int>(m_cells.size());
    for (FriendIcon* icon : m_cells) {
        // A bonus hangs over the cell below.
        m_column->addChild(icon, z--)->setPosition(position);
        icon->fit(factor);
        position.y -= step;
    }
    engine::log("end place icons");
}

void FriendsMenu::addBackground(float height, float factor)
{
    const float scale = 2 * factor;
    const Size tile = widgets::sprite(TILE_FRAME)->getContentSize();
    m_panelWidth = tile.width * scale;

    // Tiles overlap by a unit, so that no seam shows; one more covers the column's end when it is scrolled up.
    const float stride = std::max(tile.height - 1, 1.f) * scale;
    // With a height of 1000 and a stride of 400 this gives 3 + 1 = 4 tiles. The stride's lower
    // bound of 1 before scaling keeps a tiny tile from making it zero.
    const int count = static_cast<int>(std::ceil(height / stride)) + 1;
    for (int i = 0; i < count; ++i) {
        m_column->addChild(widgets::sprite(
            TILE_FRAME,
            {.anchor = Vec2{0, 1}, .scale = scale, .position = {0, screenHeight - static_cast<float>(i) * stride}}));
    }
}

void FriendsMenu::showHintOnce()
{
    // The search always succeeds, because rebuildColumn() ends the column with invite cells. The
    // column sits at the origin of m_content, so the cell's position holds for the hint too.
    const FriendIcon* firstInvite = *std::ranges::find_if(m_cells, &FriendIcon::isEmpty);
    m_hint->setPosition(firstInvite->getPosition() + Vec2{101, 0});
    // Counts each opening, so it must run once per show(); the hint appears at the count of 1.
    m_hint->setVisible(SaveManager::instance->increment("amountOfFriendsMenuOpen") == 1);
}

void FriendsMenu::slideRight()
{
    // Also drops a slideLeft() under way, whose end would hide the menu that is just coming back.
    tweener().killTweensOf(this);
    m_dimmerAlpha = 0.f;
    animate(this, SLIDE_MS, Ease::CubicInOut).to(m_panelOffsetX, 0.f);
    animate(this, SLIDE_MS, Ease::CubicOut).to(m_dimmerAlpha, 1.f).inRealTime();
}

void FriendsMenu::slideLeft()
{
    reportFriendsEvent("Close Friends Menu", "Close");
    tweener().killTweensOf(this);
    // The menu is hidden only after the slide, so it stays active until then.
    animate(this, SLIDE_MS, Ease::CubicInOut).to(m_panelOffsetX, HIDDEN_X).then([this] {
        MenuManager::instance->hide(this);
    });
    animate(this, SLIDE_MS, Ease::CubicIn).to(m_dimmerAlpha, 0.f).inRealTime();
}

void FriendsMenu::reportFriendsEvent(std::string name, std::string action) const
{
    const SocialManager& social = *SocialManager::instance;
    reportEvent(std::move(name), "Friends", std::move(action), social.getFriendsAmount(),
                {{"menuSession", getMenuSession()},
                 {"friendsAmount", social.getFriendsAmount()},
                 {"onlineFriends", social.getOnlineFriendsAmount()}});
}

void FriendsMenu::onBackPress(Key key)
{
    if (takesBackKey(key, "slideLeft"))
        slideLeft();
}

void FriendsMenu::update(float dt)
{
    GameScene::update(dt);
    m_content->setPositionY(m_scrollY);
    if (!m_dragging) {
        m_scrollY = limitPanelPos(m_scrollY + m_scrollVelocity * dt);
        // Follows the column while no finger drags it, so that a touch during a fling carries on
        // from where the column is.
        m_scrollAtTouchStart = m_scrollY;
        m_scrollVelocity *= FLING_DAMPING_PER_FRAME;
    }

    setPositionX(m_panelOffsetX);
    // The dimmer is a child of the sliding menu; the opposite offset keeps it still on the screen.
    m_dimmer->setPositionX(-m_panelOffsetX);
    m_dimmer->setOpacity(m_dimmerAlpha * 0.8f * 255);
    for (FriendIcon* cell : m_cells)
        cell->update(dt);
    if (m_hint->isVisible())
        updateHint(dt);
}

void FriendsMenu::updateHint(float dt)
{
    m_hintAlpha += m_hintDirection * dt * 1.1f;
    // The arrow pulses between about 0.6 and 1 and turns at the first step past a bound. It starts
    // at 1 and rising, so the first step already turns it downwards.
    if (m_hintDirection > 0 ? m_hintAlpha > 1.f : m_hintAlpha < 0.6f)
        m_hintDirection = -m_hintDirection;
    m_hintAlpha = std::clamp(m_hintAlpha, 0.f, 1.f);
    m_hintArrow->setOpacity(m_hintAlpha * 255);
}

bool FriendsMenu::touchInsidePanel(Vec2 point) const
{
    // Adds the current offset, so the answer follows the panel during a slide.
    return getIsActive() && !m_cells.empty() && point.x < m_panelOffsetX + m_panelWidth;
}

bool FriendsMenu::onTouchBegan(const Touch& touch)
{
    // Measured against the panel's resting place, whatever the slide's offset. A touch to the
    // right of it closes the menu.
    m_dragging = touch.location.x < m_panelWidth;
    m_scrollVelocity = 0.f;
    m_dragDistance = 0.f;
    if (!m_dragging) {
        slideLeft();
        return false;
    }

    for (FriendIcon* cell : m_cells)
        cell->onTouchBegan(touch.location);
    return true;
}

void FriendsMenu::onTouchMoved(const Touch& touch)
{
    if (!m_dragging)
        return;

    // Worked out from the whole way since the touch began, so rounding and clamping do not add up
    // from move to move.
    const float y = limitPanelPos(touch.location.y - touch.startLocation.y + m_scrollAtTouchStart);
    // The movement after the limit: pulling against an end gives 0, which adds neither speed nor
    // drag distance.
    const float moved = y - std::exchange(m_scrollY, y);
    m_dragDistance += std::abs(moved);
    // Smooths the speed and avoids dividing by a zero step. From rest, 10 units in 0.02 s are 500
    // per second, of which 0.2 count: 100, then 180 after a second such move.
    if (AppScene::lastStep > 0.f)
        m_scrollVelocity = m_scrollVelocity * 0.8f + moved / AppScene::lastStep * 0.2f;
    for (FriendIcon* cell : m_cells)
        cell->onTouchMoved(touch.location);
}

void FriendsMenu::onTouchEnded(const Touch& touch)
{
    // The distance adds up both directions, so 10 up and 10 back make 20 and no tap, though the
    // column is where it was.
    const bool wasTap = std::exchange(m_dragging, false) && m_dragDistance < LONGEST_TAP;
    m_scrollAtTouchStart = m_scrollY;
    if (std::abs(m_scrollVelocity) < SLOWEST_FLING)
        m_scrollVelocity = 0.f;
    for (FriendIcon* cell : m_cells)
        cell->onTouchEnded(touch.location, wasTap);
}

// Needs a filled m_cells. A last cell 175 high at y -500 allows 587.5, which lifts its centre to
// 87.5. The outer max comes last, so a column too short to scroll stays at 0 even when the upper
// limit is negative.
float FriendsMenu::limitPanelPos(float y) const
{
    const FriendIcon& last = *m_cells.back();
    return std::max(0.f, std::min(y, 0.5f * last.getContentSize().height - last.getPositionY()));
}
