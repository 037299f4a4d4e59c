/*
 * Runs the sliding potions panel and keeps the stocks of its icons in the save. Tweens move just
 * two numbers, m_panelX and m_dimmerAlpha, and update() copies them onto the nodes. show() pauses
 * a running level and slides the panel in; prepareToHide() slides it out, and the end of the
 * dimmer's fade calls kill(), which has the MenuManager hide the menu. Opened during a run, the
 * panel hands over to the pause menu's count on its way out. Both tweens belong to this menu, so
 * killTweensOf(this) stops them together with their end callbacks.
 */
#include "display/gui/potions/PotionsMenu.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsInk.h"
#include "engine/input/Menu.h"
#include "objects/character/SheepObject.h"
#include "social/SocialEvent.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* SAVE_KEY = "potions";
// Indexed by the value of PotionType and measured down from the panel's top edge.
constexpr std::array ICON_Y{-117.f, -241.f, -361.f};
constexpr float SLIDE_MS = 300;
constexpr float PEEK_SECONDS = 2;

/// Whether a node or one of its shown descendants draws into a part of the screen. The gaps between the panel's
/// hints count as free, and so does a menu, which only holds its buttons.
bool drawsInto(const Node& node, const Rect& box)
{
    // A hidden node hides its descendants too, so the search need not go below it.
    if (!node.isVisible())
        return false;
    const Size size = node.getContentSize();
    // A menu or a node without area is passed over itself, but its children are still searched
    // below.
    if (!dynamic_cast<const Menu*>(&node) && size.width > 0 && size.height > 0 &&
        !node.getTransformToWorld().apply(Rect{0, 0, size.width, size.height}).intersected(box).isEmpty())
        return true;
    return std::ranges::any_of(node.getChildren(), [&box](const Ref<Node>& child) { return drawsInto(*child, box); });
}

} // namespace

PotionsMenu::PotionsMenu() : GameScene("PotionsMenu", 2, ZOrder::END_ANIMATION + 100001)
{
    instance = this;
    m_dimmer = addChild(widgets::dimmer(0));
    m_continueLabel = addChild(widgets::label(
        "Tap to continue", {.outlined = true, .outline = POTIONS_INK, .position = widgets::onScreen(0.5f, 0.22f)}));
    createPanel();
    m_closeButton = addChild(widgets::menu(
        {widgets::button("Button menue.png", [this] { close(); }, {.scale = 0.85f, .position = {76, 57}})}));

    setTouchListener({.onBegan = [this](const Touch& touch, Event&) {
        if (level && !touchInsidePanel(touch.location))
            prepareToHide();
        return false;
    }});
    // Comes after createPanel(), since it writes into the icons made there.
    load();
}

PotionsMenu::~PotionsMenu()
{
    instance = nullptr;
}

/// The panel's origin is its top right corner.
void PotionsMenu::createPanel()
{
    m_panel = addChild(Node::create());
    m_back = m_panel->addChild(widgets::sprite("potions back.png", {.anchor = Vec2{1, 1}}));
    // The back hangs to the left of the origin, so its middle has a negative x: a width of 300
    // gives -151.
    const float middle = -m_back->getContentSize().width / 2 - 1;
    m_panel->addChild(
        widgets::label("Potions", {.font = 0, .outlined = true, .outline = POTIONS_INK, .position = {middle, -31}}));
    for (const PotionType type : POTION_TYPES) {
        const auto row = static_cast<std::size_t>(type);
        m_icons[row] = m_panel->addChild(PotionIcon::create(type));
        m_icons[row]->setPosition(middle, ICON_Y[row]);
    }
    m_panelX = parkedX();
}

float PotionsMenu::parkedX() const
{
    // Leaves the panel's left edge 120 units beyond the screen at full scale: with a screen of
    // 1000 and a back of 300 the origin stands at 1420 and the left edge at 1120.
    return GameUtils::screenWidth + m_back->getContentSize().width + 120;
}

/// On a short screen the panel shrinks and moves up, clear of the main menu's buttons.
void PotionsMenu::placePanel()
{
    // During a run the panel keeps its full size. Otherwise a screen factor of 0.8 gives a scale
    // of about 0.72 and raises the top from 0.88 to about 0.91 of the screen's height.
    const float shortness = level ? 1 : std::min(GameUtils::screenFactor, 1.f);
    m_panel->setScale(std::pow(shortness, 1.5f));
    m_panel->setPositionY(0.88f * GameUtils::screenHeight / std::pow(shortness, 0.15f));
}

void PotionsMenu::show()
{
    GameScene::show();
    m_open = true;
    m_closing = false;
    // Noted at opening, because a level may exist by the time the panel closes; interruptsRun()
    // needs to know which came first.
    m_openedOutsideRun = !level;
    placePanel();
    if (level)
        level->paused = true;

    // A slide-out still under way would pull against the new tween and at its end call kill() on
    // the reopened panel.
    tweener().killTweensOf(this);
    animate(this, SLIDE_MS, Ease::CubicOut).to(m_panelX, GameUtils::screenWidth + 15).to(m_dimmerAlpha, 1).inRealTime();
    for (PotionIcon* icon : m_icons)
        icon->show();
    m_continueLabel->setVisible(level != nullptr);
    stopAutoClose();

    SaveManager& saves = *SaveManager::instance;
    saves.saveInt("lastPotionsAmountWhenVisitMenu", getTotalPotionsAmount());
    saves.saveInt("hasNewPotionsSaveKey", 0);
    saves.flush();
    report("Open Potions", "Open potions panel");
    // Puts the panel and the opacities in place at once, without letting time pass.
    update(0);
}

void PotionsMenu::hide()
{
    GameScene::hide();
    m_open = false;
    m_closing = false;
    report("Close Potions", "Close potions panel");
}

void PotionsMenu::update(float dt)
{
    GameScene::update(dt);
    // The icons and the auto-close timer count this step, while the sheep's effects below get the
    // plain dt.
    const float realStep = dt * GameUtils::slowMoFactor;
    m_panel->setPositionX(m_panelX);
    m_dimmer->setOpacity(m_dimmerAlpha * 0.8f * 255);
    m_continueLabel->setOpacity(m_dimmerAlpha * 255);
    for (PotionIcon* icon : m_icons)
        icon->update(realStep);

    // Once the timer has run out it is no longer above 0, so close() is called a single time.
    if (m_open && m_autoCloseTimer > 0) {
        m_autoCloseTimer -= realStep;
        if (m_autoCloseTimer <= 0)
            close();
    }
    if (level && level->paused && level->sheep)
        level->sheep->updatePotionsEffects(dt);
}

void PotionsMenu::onMenuShown()
{
    tweener().killTweensOf(this);
    m_panelX = parkedX();
    m_dimmerAlpha = 0;
    for (PotionIcon* icon : m_icons)
        icon->clearUsedThisGame();

    // close() goes through the same onPotionsPress(), so a panel that is already open must not get
    // the press here.
    if (!m_open && isInMainMenu() && std::ranges::any_of(m_icons, &PotionIcon::isNew)) {
        MainMenu::instance->onPotionsPress();
        // Set after the press, because show() switches the timer off.
        m_autoCloseTimer = PEEK_SECONDS;
    }
}

void PotionsMenu::prepareToHide()
{
    // Further touches during the slide-out must not start it anew.
    if (!m_open || m_closing)
        return;
    m_closing = true;
    stopAutoClose();
    tweener().killTweensOf(this);
    animate(this, SLIDE_MS, Ease::CubicIn).to(m_panelX, parkedX() + 100).inRealTime().then([this] { tryShowCount(); });
    // In an interrupted run the dimmer fades for 2.5 seconds while the slide ends after 0.3, so
    // the count starts under a lingering shade. Otherwise both take 0.3 seconds.
    animate(this, interruptsRun() ? 2500 : SLIDE_MS, interruptsRun() ? Ease::QuadOut : Ease::QuadIn)
        .to(m_dimmerAlpha, 0)
        .inRealTime()
        .then([this] { kill(); });
    for (PotionIcon* icon : m_icons)
        icon->hide();
}

bool PotionsMenu::interruptsRun() const
{
    return level && !m_openedOutsideRun;
}

void PotionsMenu::tryShowCount() const
{
    if (!interruptsRun())
        return;
    MenuManager& menus = *MenuManager::instance;
    menus.show(menus.pauseMenu);
    menus.pauseMenu->startCount();
}

void PotionsMenu::kill()
{
    tweener().killTweensOf(this);
    MenuManager::instance->hide(this);
}

void PotionsMenu::close()
{
    MainMenu::instance->onPotionsPress();
}

void PotionsMenu::onBackPress(Key key)
{
    if (takesBackKey(key, "close"))
        close();
}

bool PotionsMenu::touchInsidePanel(Vec2 point) const
{
    // m_open stays true until hide(), so a panel that is sliding out still counts.
    return m_open && m_panel->getWorldCascadeBoundingBox().contains(point);
}

bool PotionsMenu::panelCovers(const Rect& box) const
{
    return m_open && drawsInto(*m_panel, box);
}

bool PotionsMenu::potionIsActive(PotionType type) const
{
    return getIcon(type)->isActive();
}

int PotionsMenu::getTotalPotionsAmount() const
{
    double total = 0;
    for (const PotionIcon* icon : m_icons)
        total += icon->getAmount();
    return GameUtils::wholePart(total);
}

int PotionsMenu::getNewPotionsAmount() const
{
    double total = 0;
    for (const PotionIcon* icon : m_icons)
        total += icon->getUnusedAmount();
    return GameUtils::wholePart(total);
}

bool PotionsMenu::isInMainMenu()
{
    return MainMenu::instance->getIsActive() && !level;
}

void PotionsMenu::report(const char* name, const char* action) const
{
    reportEvent(name, "Potions", action, isInMainMenu(),
                {{"isOpenedInMainMenu", isInMainMenu()}, {"menuSession", getMenuSession()}});
}

// Stocks of 3, 0 and 5 with the first switched on are written as "3*1|0*0|5*0|". The records carry
// no type, just the order of PotionType, so reordering that enum would hand saved stocks to other
// potions.
void PotionsMenu::save() const
{
    std::string text;
    for (const PotionIcon* icon : m_icons)
        text += std::to_string(icon->getAmount()) + (icon->isActive() ? "*1|" : "*0|");
    SaveManager::instance->saveString(SAVE_KEY, text);
    SaveManager::instance->flush();
}

void PotionsMenu::load()
{
    constexpr int MAX_AMOUNT = 1000000;
    const std::vector<std::string> records = GameUtils::split(SaveManager::instance->getString(SAVE_KEY), '|');
    // Takes the shorter of the two lengths, so missing records leave their icons alone and surplus
    // ones are ignored.
    for (std::size_t i = 0; i < std::min(records.size(), m_icons.size()); ++i) {
        const std::vector<std::string> fields = GameUtils::split(records[i], '*');
        PotionIcon& icon = *m_icons[i];
        if (!fields.empty())
            icon.setAmount(std::clamp(GameUtils::parseInt(fields[0]), 0, MAX_AMOUNT));
        // A potion without stock is never active: "0*1" loads as switched off, and so does a
        // record without its second field.
        icon.setActive(icon.getAmount() > 0 && fields.size() > 1 && GameUtils::parseInt(fields[1]) != 0);
    }
}
