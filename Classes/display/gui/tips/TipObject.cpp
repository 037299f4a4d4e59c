/*
 * Runs a hint bubble through its states: Pending, Shown, Hiding, Done. The constructor turns the
 * tip's type into a Script of scene, anchor and conditions, and adds a hidden bubble to that
 * scene. After that update() polls the script: it calls show() when the conditions hold and hide()
 * once the player has acted, and the fade-out ends in kill(). The tweens change m_alpha alone;
 * update() applies it to the node. TipsManager::instance keeps a second bubble from starting while
 * one is Shown on the same scene.
 */
#include "display/gui/tips/TipObject.h"

#include "display/gui/Fading.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/tips/TipsManager.h"
#include "display/gui/wheel/SpinWheel.h"
#include "tween/Animate.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

#include <climits>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr float FADE_MS = 350;

struct Look {
    const char* text;
    Size frame;
    float arrowRotation;
    Vec2 arrowPosition;
    float lineHeight = 54;
    float labelRise = 0;
};

/// By TipType.
constexpr std::array<Look, 4> LOOKS{{
    {"Swipe to launch\nthe Wheel of Fortune", {475, 160}, -220, {160, 75}, 0},
    {"Visit shop\nto customize\ncharacters!", {345, 165}, -25, {160, -85}},
    {"Use potions\nto enchance\nyour characters", {365, 165}, -25, {160, -115}, 54, 15},
    {"Invite friends\nto compete\nwith them!", {375, 165}, 25, {-160, -115}},
}};

Node* createBubble(const Look& look)
{
    // The arrow lies over the panel's edge and under the text.
    Node* bubble = widgets::hintBubble(
        look.text, look.frame, {.lineHeight = look.lineHeight, .scale = 0.8f, .position = {0, look.labelRise}, .z = 1},
        {.z = INT_MAX});
    bubble->addChild(widgets::sprite("hint arrow.png",
                                     {.scale = 0.8f, .rotation = look.arrowRotation, .position = look.arrowPosition}));
    // The bubble stays hidden until update() has given it an alpha and a place.
    bubble->setVisible(false);
    return bubble;
}

/// The wheel's bubble stands at a quarter of the screen's height, over the foot of the wheel. On a shorter screen,
/// where that would hide more of the wheel and reach the token plate, it shrinks as the plate does and covers no more
/// of the wheel than on the design screen.
std::pair<Vec2, float> wheelHintPlace()
{
    constexpr float DESIGN_HEIGHT = 960;
    constexpr float WHEEL_HEIGHT = 0.49f;
    constexpr float HINT_HEIGHT = 0.25f;
    const float frameHeight = LOOKS[static_cast<std::size_t>(TipType::SpinWheel)].frame.height;
    const float factor = GameUtils::screenFactor;
    if (factor >= 1)
        return {widgets::onScreen(0.5f, HINT_HEIGHT), 1.f};

    const float scale = std::pow(factor, 1.5f);
    // Distance from the wheel's centre down to the bubble's top on the design screen: (0.49 -
    // 0.25) * 960 - 160 / 2 = 150.4.
    const float designTopBelowWheel = (WHEEL_HEIGHT - HINT_HEIGHT) * DESIGN_HEIGHT - frameHeight / 2;
    const float top = WHEEL_HEIGHT * GameUtils::screenHeight - designTopBelowWheel;
    // The place is the bubble's centre, so half of its scaled height comes off the top edge. With
    // a height of 800 and a factor of 0.81, the scale is 0.729, the top is 392 - 150.4 = 241.6 and
    // the centre is 241.6 - 58.3 = 183.3.
    return {{GameUtils::screenWidth / 2, top - scale * frameHeight / 2}, scale};
}

} // namespace

TipObject::TipObject(TipType type) : m_script(scriptFor(type))
{
    m_node = m_script.scene->addChild(createBubble(LOOKS[static_cast<std::size_t>(type)]));
    m_node->setScale(m_script.scale);
}

TipObject::~TipObject()
{
    m_node->removeFromParent();
}

// The conditions are stored here and called later from update(). They hold plain pointers to the
// screens, so those screens must live for as long as the tip is updated.
TipObject::Script TipObject::scriptFor(TipType type)
{
    const MenuManager& menus = *MenuManager::instance;
    MainMenu* menu = menus.mainMenu;
    const auto buttonsShown = [menu] { return menu->getButtonsActiveForTips(); };
    switch (type) {
    case TipType::Shop:
        return {menu,        menu->getSideButton(NewButtonType::Shop), {-260, 165},
                1100,        [menu] { return menu->needShopTip(); },   [menu] { return menu->getIsNotActive(); },
                buttonsShown};
    case TipType::Potions:
        // On a short screen the prompt stands where the bubble would hide it; the bubble goes below it, beside the
        // button still, and over the character as the shop's bubble is.
        return {menu,
                menu->getSideButton(NewButtonType::Potions),
                {-260, 180},
                1750,
                [menu] { return menu->needPotionsTip(); },
                [panel = menus.potionsMenu] { return panel->getIsActive(); },
                buttonsShown,
                menu->getPrompt()};
    case TipType::Friends:
        return {menu,        menu->getFriendsButton(), {274, 190},
                2100,        needFriendAchievement,    [panel = menus.friendsMenu] { return panel->getIsActive(); },
                buttonsShown};
    // The wheel's tip has no button to follow, so it leaves the switch and takes its place and
    // scale from wheelHintPlace().
    case TipType::SpinWheel: break;
    }
    const auto [place, scale] = wheelHintPlace();
    return {.scene = menus.spinWheel,
            .offset = place,
            .showsWhen = SpinWheel::hasTokens,
            .hidesWhen = [wheel = menus.spinWheel] { return wheel->getIsRotating(); },
            .scale = scale};
}

bool TipObject::needFriendAchievement()
{
    constexpr float MIN_PLAY_SECONDS = 300;
    return UpgradeManager::instance->getPlayTime() > MIN_PLAY_SECONDS;
}

void TipObject::update(float /*dt*/)
{
    const Node* anchor = m_script.anchor;
    // Being out of sight blocks a start and hides a shown bubble, but leaves m_alpha alone, so the
    // bubble comes back at whatever alpha its tween has reached.
    const bool inSight = m_state != State::Done && m_script.scene->getIsActive() && m_script.allowed() &&
                         (!anchor || anchor->isVisible());
    if (m_state == State::Pending && inSight && !TipsManager::instance->hasActiveTipOnScene(m_script.scene) &&
        m_script.showsWhen())
        show();

    showWithAlpha(*m_node, inSight ? m_alpha : 0);
    // The anchor's position is in its parent's space, hence the conversion by the parent. The
    // place is set afresh in each update, so the shift made by keepClearOfText() does not add up.
    m_node->setPosition(m_script.offset +
                        (anchor ? anchor->getParent()->convertToWorldSpace(anchor->getPosition()) : Vec2{}));
    if (m_script.keptClear && !GameUtils::isDesignShape())
        keepClearOfText();
    // This does not depend on inSight: a bubble that is out of sight still ends when its condition
    // is met.
    if (isActive() && m_script.hidesWhen())
        hide();
}

void TipObject::keepClearOfText()
{
    constexpr float GAP = 4;
    const Rect frame = m_node->getChildren().front()->getWorldCascadeBoundingBox();
    const Rect text = m_script.keptClear->getWorldCascadeBoundingBox();
    // Lowers the bubble until its top is GAP below the text's lower edge. With a frame top of 300
    // and a text edge at 280 it moves down 24, to 276.
    if (m_script.keptClear->isVisible() && !frame.intersected(text).isEmpty())
        m_node->setPositionY(m_node->getPositionY() - (frame.top() + GAP - text.y));
}

// The state is Shown from the start of the delay, so a bubble that is still invisible already
// holds back the others on its scene.
void TipObject::show()
{
    m_state = State::Shown;
    tweener().killTweensOf(this);
    m_alpha = 0;
    animate(this, FADE_MS, Ease::QuadInOut).to(m_alpha, 1).after(m_script.delayMs).inRealTime();
    // This tip is already Shown, so the call ends only others that are still fading out.
    TipsManager::instance->killShownTips(m_script.scene);
}

// Also skips what is left of the start delay.
void TipObject::instaShow()
{
    if (!isActive())
        return;
    tweener().killTweensOf(this);
    m_alpha = 1;
}

// The fade starts from the present alpha. A Hiding tip no longer counts as active, so another one
// may start during the fade.
void TipObject::hide()
{
    m_state = State::Hiding;
    tweener().killTweensOf(this);
    animate(this, FADE_MS, Ease::QuadInOut).to(m_alpha, 0).inRealTime().then([this] { kill(); });
}

void TipObject::kill()
{
    m_state = State::Done;
    tweener().killTweensOf(this);
    m_alpha = 0;
}
