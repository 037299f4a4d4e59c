/*
 * Runs the controls over a level and the result screen that follows. update() pulls the coin
 * total, the active potions and the open panels from the level and the menus instead of being told
 * of changes. showEndAnim() swaps the run's controls for the result, and onRevive() swaps them
 * back. The potion row lies in LevelScene and not under this node, so the HUD holds a reference
 * and removes it itself.
 */
#include "display/gui/hud/GameHud.h"

#include "LevelScene.h"
#include "display/gui/AlignedIconText.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/mainmenu/MainMenuNewButton.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/potions/PotionIcon.h"
#include "display/gui/potions/PotionsMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/core/Log.h"
#include "objects/character/SheepObject.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "sound/SoundManager.h"
#include "upgrade/PrizeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;
using GameUtils::screenHeight;
using GameUtils::screenWidth;

namespace {

constexpr float POTION_GAP = 4;
// Potions can be switched on during the first seconds of a run; then their button fades away.
constexpr float POTIONS_BUTTON_GONE_AT = 8;
// The last part of the time above: the button is opaque until second 6 and gone at second 8.
constexpr float POTIONS_BUTTON_FADE_TIME = 2;

// Guards both ways of opening a panel, so that pause and potions never open over each other from
// here.
bool isPanelOpen()
{
    return MenuManager::instance->pauseMenu->getIsActive() || PotionsMenu::instance->getIsActive();
}

bool arePotionsOnOffer()
{
    const int potions = PotionsMenu::instance->getTotalPotionsAmount();
    return potions > 0 && !RhytmTutorial::instance && !SheepObject::instance->isDead() &&
           GameConfig::getInstance()->etc().menuShow.at("potions").check(potions);
}

} // namespace

GameHud::GameHud()
{
    instance = this;
    createButtons();
    createCoinCounter();
    createPotionRow();
}

GameHud::~GameHud()
{
    removeResult();
    GameUtils::destroySprite(m_potionRow);
    MenuManager::instance->hide(NotificationMenu::instance);
    // A newer HUD may have registered itself before this one is destroyed; its pointer must stay.
    if (instance == this)
        instance = nullptr;
}

void GameHud::createButtons()
{
    m_pauseButton = widgets::button("Button pause0001.png", [this] { showPauseMenu(); },
                                    {.position = {screenWidth - 60, screenHeight - 39}});
    m_pauseMenu = addChild(widgets::menu({m_pauseButton}, {}, 75));

    m_potionsButton = addChild(MainMenuNewButton::create(NewButtonType::Potions, 0.75f), 100);
    m_potionsButton->setPosition(screenWidth - 65, screenHeight - 175);
    m_potionsButton->setCascadeOpacity(true);
}

void GameHud::createCoinCounter()
{
    Label* amount = widgets::label(
        "0", {.font = 2, .outlined = true, .outline = {104, 81, 62, 188}, .anchor = Vec2{0, 0.5f}, .scale = 0.87f});
    Sprite* coin = widgets::sprite("coin_small.png", {.scale = 1.1f});
    m_coinCounter = addChild(AlignedIconText::create(coin, amount, TextAlign::Left));
    m_coinCounter->setPosition(20, screenHeight - 35);
}

void GameHud::createPotionRow()
{
    m_potionRow = LevelScene::instance->addChild(make<Steady<Node>>(), ZOrder::SHEEP_POS - 100);
    m_potionRow->setPosition(screenWidth / 2, screenHeight - 105);
    for (const PotionType type : POTION_TYPES) {
        Node* icon = widgets::place(PotionIcon::getSpriteByType(type), {.scale = 0.57f, .opacity = 127});
        // The type's value is the index, and updatePotionRow() finds the icon by the same rule.
        // With three slots the values have to be 0 to 2; at() throws for others.
        m_potionIcons.at(static_cast<std::size_t>(type)) = m_potionRow->addChild(icon);
    }
}

void GameHud::update(float dt)
{
    m_coinCounter->setText(std::to_string(LevelScene::instance->coinTextTotal));
    // The result screen may be dropped by its own step.
    if (const Ref<ResultMenu> result = m_result)
        result->update(dt);
    // Tested again, since the step above may have dropped the result.
    if (m_result && PrizeManager::instance->needBonusNotification())
        NotificationMenu::instance->prizeProvider().tryAddNotification(PrizeManager::instance->getAward());

    updatePotionRow(dt);
    m_pauseButton->setEnabled(!isPanelOpen());
    updatePotionsButton(dt);
}

// Lines up the active icons without gaps for the hidden ones, then centres the row. With icons 50
// wide, the second active one starts at 54, whichever potions are off between them.
void GameHud::updatePotionRow(float dt)
{
    float nextX = 0;
    for (PotionIcon* potion : PotionsMenu::instance->getIcons()) {
        Node& icon = *m_potionIcons.at(static_cast<std::size_t>(potion->getType()));
        icon.setVisible(potion->isActive());
        icon.setPositionX(nextX);
        if (potion->isActive())
            nextX += icon.getBoundingBox().width + POTION_GAP;
        // Runs for inactive potions too.
        potion->checkGameUsage(dt);
    }
    // Back to 0 first, so that the box is measured without the last update's shift. If its centre
    // is then at 40 on a screen 640 wide, the row moves to 320 - 40 = 280.
    m_potionRow->setPositionX(0);
    m_potionRow->setPositionX(screenWidth / 2 - m_potionRow->getCascadeBoundingBox().center().x);
}

void GameHud::updatePotionsButton(float dt)
{
    m_elapsed += dt;
    // At 5 s this is 1.5, clamped to 1; at 7 s it is 0.5, and from 8 s on 0. m_elapsed is not
    // reset by onRevive(), so a revived run does not bring the button back.
    const float alpha = std::clamp((POTIONS_BUTTON_GONE_AT - m_elapsed) / POTIONS_BUTTON_FADE_TIME, 0.f, 1.f);
    m_potionsButton->update(dt);
    m_potionsButton->setVisible(alpha > 1e-5f && arePotionsOnOffer());
    m_potionsButton->setOpacity(alpha * 255);
    // In a run the button only opens the panel: what is new there is told in the main menu.
    Node& badge = *m_potionsButton->getBadge();
    badge.setOpacity(alpha * 255);
    badge.setVisible(false);
}

void GameHud::showPauseMenu()
{
    // The button is disabled only at the next update() after a panel opens, and this method can be
    // called from elsewhere, so it checks for itself.
    if (isPanelOpen())
        return;
    SoundManager::getInstance()->playButtonPress();
    MenuManager::instance->show(MenuManager::instance->pauseMenu);
}

void GameHud::openPotions()
{
    if (!isPanelOpen())
        MenuManager::instance->show(PotionsMenu::instance);
}

void GameHud::showEndAnim()
{
    // Makes repeated calls harmless: the end event is not sent again while a result is open.
    if (m_result)
        return;
    LevelScene::instance->sendEndGameEvent();
    LevelScene::instance->finishCoinMovement();
    showRunControls(false);

    m_result = addChild(ResultMenu::create());
    // The timer becomes a child of the HUD and not of the result, which is why removeResult() has
    // to detach it separately.
    addChild(m_result->getGiftTimer());
    PrizeManager::instance->save();
    // Steps the new result at once, before the next regular update.
    update(0);
}

void GameHud::onRevive()
{
    removeResult();
    showRunControls(true);
}

void GameHud::removeResult()
{
    if (!m_result)
        return;
    // The timer is reached through the result, so it goes first.
    m_result->getGiftTimer()->removeFromParent();
    GameUtils::destroySprite(m_result);
}

void GameHud::showRunControls(bool visible)
{
    m_pauseMenu->setVisible(visible);
    m_potionRow->setVisible(visible);
}

void GameHud::takeScreenshot(bool toTwitter)
{
    log("twitter take screen");
    if (m_result)
        m_result->shareScreenshot(toTwitter);
}

Vec2 GameHud::getCoinCounterPosition() const
{
    return m_coinCounter->convertToWorldSpace({});
}

// Includes the potion row, which hiding the HUD alone would leave in the picture, as it belongs to
// the level.
std::vector<Node*> GameHud::getRunWidgets() const
{
    return {m_pauseMenu, m_potionsButton, m_coinCounter, m_potionRow.get()};
}
