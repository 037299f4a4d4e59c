/*
 * Builds a button that calls for attention, and decides on each update whether it has reason to.
 * The type picks the picture and action from one table, and the switches in getAmount and
 * canBeShown pick the rules. Each update works out the amount first, and the badge, the wiggle,
 * the mark and the glow follow from it; visibility is settled last. The amounts are read afresh
 * from the menus, the wallet and the saves, so those singletons must exist before the first
 * update.
 */
#include "display/gui/mainmenu/MainMenuNewButton.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/Widgets.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/mainmenu/ButtonGlow.h"
#include "display/gui/mainmenu/CountBadge.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

struct Look {
    const char* picture;
    float columnY; ///< 0 for those that their owner places.
    void (*action)();
};

// The rows must stand in the order of NewButtonType, since lookOf uses the enum's value as the
// index. The actions look up their menu when pressed, so the table can be a constant that exists
// before any menu does.
constexpr std::array<Look, 5> LOOKS{{
    {"shop_button0001.png", 49, [] { MainMenu::instance->loadChooseCallback(); }},
    {"wheel button new0001.png", 163, [] { MainMenu::instance->loadWheel(); }},
    {"potions button.png", 290, [] { MainMenu::instance->onPotionsPress(); }},
    {"Button menue.png", 0, [] { ResultMenu::instance->loadMainMenuAfterButtonPress(); }},
    {"video_button2.png", 0, [] { MainMenu::instance->showSpinVideo(); }},
}};

constexpr const char* BUTTON_PART = "Layer 1";
constexpr const char* NEW_MARK_PART = "Layer 2";

const Look& lookOf(NewButtonType type)
{
    return LOOKS[static_cast<std::size_t>(type)];
}

/// On short screens the column closes up and its buttons shrink.
float columnFactor()
{
    // A factor above 1 is capped, so tall screens keep the full spacing. At 0.8 the result is
    // about 0.75, which moves the wheel from 163 to about 122.
    return std::min(1.f, std::pow(GameUtils::screenFactor, 1.3f));
}

std::string rewardText()
{
    return "+" + std::to_string(GameConfig::getInstance()->shop().videoButtonReward) + " free";
}

int spinsOnOffer()
{
    const UpgradeManager& wallet = *UpgradeManager::instance;
    if (wallet.getTokens() > 0)
        return GameUtils::wholePart(wallet.getTokens() + 1.0);
    // With no tokens left, enough crystals for one token count as a single spin, however many they
    // could buy.
    return wallet.getCrystalls() >= wallet.getTokenPrice() ? 1 : 0;
}

int newsInMainMenu()
{
    // The first source with news decides and nothing is added up, which is enough because the menu
    // button's badge shows no number. Asking the main menu about its side buttons can't loop back
    // here, as none of them is of type Menu.
    if (NotificationMenu::instance->needShow(MainMenu::instance) || MainMenu::instance->hasSideButtonNews())
        return 1;
    if (const int achievements = AchievementMenu::instance->getWaitingForCollectAchievements(); achievements > 0)
        return achievements;
    // Without a result menu the tokens aren't counted at all.
    const bool giftless = ResultMenu::instance && !ResultMenu::instance->isGiftButtonVisible();
    return giftless ? UpgradeManager::instance->getTokens() : 0;
}

bool isFreeVideoReady()
{
    const MainMenu& menu = *MainMenu::instance;
    // This is stricter than canBeShown, which asks only canWatchVideo: the video's button can be
    // on screen without calling for attention.
    return menu.getLaunches() != 0 && SaveManager::instance->canWatchVideo() && menu.getSpinTimeLeft() == 0;
}

/// Once the potions button has appeared it stays for good.
bool hasMetPotions()
{
    // The first time the potions rule passes, or a potion has been collected, the answer is saved
    // and flushed. Later calls stop at the saved flag, even if the player's potions run out.
    // Asking whether the button can be shown may therefore write to the save.
    constexpr const char* KEY = "hasEverPotionsButtonVisible";
    SaveManager& saves = *SaveManager::instance;
    if (saves.getInt(KEY) != 0)
        return true;
    const MenuButtonShowData& rule = GameConfig::getInstance()->etc().menuShow.at("potions");
    if (!rule.check(PotionsMenu::instance->getTotalPotionsAmount()) && saves.getInt("hasEverCollectedPotion") == 0)
        return false;
    saves.saveInt(KEY, 1);
    saves.flush();
    return true;
}

} // namespace

MainMenuNewButton::MainMenuNewButton(NewButtonType type, float scale)
    : m_type(type),
      m_glow(ButtonGlow::create(1.95f)),
      m_animation(addChild(AnimatedNode::create("shop anim", 1.f / 30)))
{
    setCascadeOpacity(true);
    setPosition(GameUtils::screenWidth - 76, lookOf(type).columnY * columnFactor());
    // The menu button stands outside the column, so it keeps the scale it was given on short
    // screens.
    m_animation->setScale(type == NewButtonType::Menu ? scale : scale * columnFactor());
    m_animation->stop();

    addItem();
    addNewMark();
    const Vec2 badgePosition{132, type == NewButtonType::Video ? -6.f : -105.f};
    // The badge hangs on the animated part rather than on this node, so it moves along with the
    // wiggle.
    m_badge = m_animation->getPart(BUTTON_PART)->addChild(make<CountBadge>(badgePosition, 0.85f));
}

void MainMenuNewButton::addItem()
{
    const Look& look = lookOf(m_type);
    m_item = widgets::button(look.picture, look.action, {.pressed = 0.4f});
    if (m_type == NewButtonType::Video) {
        const widgets::LabelStyle style{
            .font = 0, .outlined = true, .outline = {0, 0, 0, 140}, .kerning = -1, .position = {73, 24}};
        // The pressed picture replaces the normal one, so each needs its own label or the reward
        // would vanish during a press. Both are kept so that update can rewrite them.
        for (Node* picture : {m_item->getNormalImage(), m_item->getPressedImage()})
            m_rewardLabels.push_back(picture->addChild(widgets::label(rewardText(), style)));
    }

    const Size size = m_item->getContentSize();
    // A picture of 100 by 80 puts the menu at (35, -24), or at (42, -24) for the wheel.
    const Vec2 position{size.width * 0.5f - (m_type == NewButtonType::Wheel ? 8.f : 15.f), size.height * -0.3f};
    m_animation->getPart(BUTTON_PART)->addChild(widgets::menu({m_item}, position, 110));
}

void MainMenuNewButton::addNewMark()
{
    if (m_type == NewButtonType::Video)
        return;
    const bool small = m_type == NewButtonType::Menu;
    Node* mark =
        m_animation->getPart(NEW_MARK_PART)
            ->addChild(widgets::group(
                {.scale = small ? 0.85f : 1.25f, .position = small ? Vec2{-10, -13} : Vec2{-8, -45}, .z = 100'000}));
    mark->addChild(widgets::sprite("new tag.png"));
    mark->addChild(widgets::label("New!", {.font = 0, .outlined = true, .outline = {0, 0, 0, 100}, .kerning = 2}));
}

Node* MainMenuNewButton::getBadge() const
{
    return m_badge;
}

int MainMenuNewButton::getAmount() const
{
    switch (m_type) {
    case NewButtonType::Shop: return UpgradeManager::instance->canBuySomething();
    case NewButtonType::Wheel: return spinsOnOffer();
    case NewButtonType::Potions: return PotionsMenu::instance->getNewPotionsAmount();
    case NewButtonType::Menu: return newsInMainMenu();
    case NewButtonType::Video: return isFreeVideoReady() ? 1 : 0;
    }
    return 0;
}

bool MainMenuNewButton::canBeShown() const
{
    switch (m_type) {
    case NewButtonType::Potions: return hasMetPotions();
    case NewButtonType::Video: return SaveManager::instance->canWatchVideo();
    default: return true;
    }
}

void MainMenuNewButton::update(float dt)
{
    const int amount = getAmount();
    // This must be set before updateGlow, which reads it.
    m_hasSomething = amount > 0;
    // A count of 0 is passed for the menu button whatever its amount, so its news shows only
    // through the wiggle, the mark and the glow.
    m_badge->setCount(m_type == NewButtonType::Menu ? 0 : amount);
    updateGlow(dt);
    for (Label* label : m_rewardLabels)
        label->setText(rewardText());

    const MainMenu& menu = *MainMenu::instance;
    // With 0 launches the button stays hidden; with 1 it shows only while no run has started; from
    // 2 on this test always passes.
    const int launches = SaveManager::instance->getInt("launches");
    // The very first run counts as launched while the menu is still playing its drop.
    const bool pastFirstMenu = launches > 1 || (launches == 1 && !menu.isPlayStarted());
    setVisible(canBeShown() && pastFirstMenu && menu.areButtonsShown());
}

void MainMenuNewButton::updateGlow(float dt)
{
    const bool wanted = m_type != NewButtonType::Potions || SaveManager::instance->getInt("hasNewPotionsSaveKey") != 0;
    // Visibility is set after this runs, so the value read here is the one left by the previous
    // update, including what an owner set over it.
    const bool calling = m_hasSomething && isVisible() && wanted;
    if (calling)
        m_animation->play();
    else
        m_animation->gotoAndStop(0);
    m_animation->getPart(NEW_MARK_PART)->setVisible(calling);

    m_glow->setVisible(calling && m_type != NewButtonType::Video);
    // The glow isn't a child, so it follows neither the button's position nor its visibility by
    // itself; both are copied on every update.
    m_glow->setPosition(getPosition() + (m_type == NewButtonType::Menu ? Vec2{-15, 45} : Vec2{0, 20}));
    m_glow->update(dt);
}
