/*
 * Runs the shop screen, from building the lines of characters and items to handing the chosen
 * character to the game. show puts the lines in place without motion, then presents recently
 * unlocked items one after another while touches are refused. hide stops what is still running and
 * makes sure that an unlocked character is chosen. A changed selection arrives in
 * onSelectionChanged, which works out the combos, saves and renews the captions. The last unlocked
 * character shown is remembered along the way as the one to fall back on.
 */
#include "display/gui/shop/Shop.h"

#include "AppScene.h"
#include "display/animation/LayerData.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/chest/ChestBar.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/shop/ComboMarkers.h"
#include "display/gui/shop/ComboText.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/ItemPicture.h"
#include "display/gui/shop/SheepLine.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/ShopControls.h"
#include "engine/core/Log.h"
#include "social/SocialEvent.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

/// The stage on which the characters stand.
float stageY()
{
    return 0.4f * GameUtils::screenHeight - 115;
}

/// The shelf behind the two item lines.
float shelfY()
{
    return 0.75f * GameUtils::screenHeight - 5;
}

// On a screen 900 high the shelf is at 670, so hats stand at 731, hand-held items at 603, and the
// combo display between them at 667.
constexpr float ITEM_LINE_SPREAD = 64;

enum Depth { MARKERS = 300, HATS = 400, HANDS = 500, CHARACTERS = 600, CONTROLS = 700 };

} // namespace

Shop::Shop() : GameScene("Shop", 0)
{
    // Comes first because the slots built below register their animations through Shop::instance.
    instance = this;
    createBackground();
    m_controls = addChild(make<ShopControls>(*this, stageY(), shelfY()), CONTROLS);
    createLines();
    createComboDisplay();
    // Needs the controls and the combo captions to exist: choosing a character sets the price and
    // ends in onSelectionChanged.
    for (BaseLine* line : getLines())
        line->setSlot(0, true);
    listenToTouches();
    m_levelBar = addChild(ChestBar::create(false));
    m_levelBar->setPosition(GameUtils::screenWidth / 2 - 40, GameUtils::screenHeight - 125);

    load();
    // Comes after load, so the first gift is added to the loaded state and saved with it.
    if (UpgradeManager::instance->isFirstLaunch()) {
        unlockRandomLockedItem(SheepIds::BlackSheep);
        save(true);
    }
    m_constructing = false;
    m_lastUnlockedSheepShown = 0;
    Shop::update(0);
}

Shop::~Shop()
{
    instance = nullptr;
}

void Shop::createBackground()
{
    addChild(
        widgets::sprite("shop_back_1.png", {.anchor = Vec2{0, 0}, .scale = {4, 4 * GameUtils::screenHeight / 900}}));
    addChild(widgets::sprite("shop_back_2.png", {.anchor = Vec2{0, 0.5f}, .scale = 2, .position = {0, stageY()}}));
    addChild(widgets::sprite("shop_back_3.png", {.anchor = Vec2{0, 0.5f}, .scale = 2, .position = {0, shelfY()}}));
}

void Shop::createLines()
{
    m_handLine = addChild(ItemLine::create(LineKind::Hand), HANDS);
    m_handLine->setPositionY(shelfY() - 3 - ITEM_LINE_SPREAD);
    m_hatLine = addChild(ItemLine::create(LineKind::Hat), HATS);
    m_hatLine->setPositionY(shelfY() - 3 + ITEM_LINE_SPREAD);
    m_sheepLine = addChild(SheepLine::create(), CHARACTERS);
    m_sheepLine->setPositionY(stageY() + 129);
}

void Shop::createComboDisplay()
{
    const float centreX = GameUtils::screenWidth / 2;
    const float betweenLines = (m_hatLine->getPositionY() + m_handLine->getPositionY()) / 2;
    m_comboMarkers = addChild(make<ComboMarkers>(m_hatLine->getSlots().size()), MARKERS);
    m_comboMarkers->setPositionY(betweenLines - 3);

    const float underSheep = m_sheepLine->getPositionY() - 126 * std::max(GameUtils::screenFactor, 1.f);
    m_comboCaption = createObject<ComboText>(*this, Vec2{centreX, betweenLines}, ComboText::Style::Plain);
    m_outfitCaption = createObject<ComboText>(*this, Vec2{centreX, underSheep}, ComboText::Style::Super);
}

void Shop::listenToTouches()
{
    const auto began = [this](const Touch& touch, Event&) {
        // The first line that accepts the touch keeps it, and the rest are not asked.
        for (BaseLine* line : getLines()) {
            if (touchAllowed() && line->onTouchBegan(touch.location))
                break;
        }
        return true;
    };
    const auto moved = [this](const Touch& touch, Event&) {
        for (BaseLine* line : getLines()) {
            if (touchAllowed())
                line->onTouchMoved(touch.location);
        }
    };
    // A drag ends even when touches have been forbidden meanwhile; its line would otherwise never let go.
    const auto ended = [this](const Touch& touch, Event&) {
        log("shop touch ended %d", touchAllowed());
        for (BaseLine* line : getLines())
            line->onTouchEnded(touch.location);
    };
    setTouchListener({began, moved, ended, true});
}

bool Shop::touchAllowed() const
{
    return !m_presentingUnlocks && std::ranges::none_of(getLines(), &BaseLine::areSlotsMoving);
}

void Shop::update(float dt)
{
    GameScene::update(dt);
    // The lines go before the combo markers, so a cell that asks isUnderComboMarker gets the
    // answer from before the markers' own update in this frame.
    for (BaseLine* line : getLines())
        line->update(dt);
    m_levelBar->update(dt);
    m_controls->update(dt);
    renderComboCells(dt);
}

void Shop::show()
{
    m_levelBar->updateProgress(1, true);
    m_levelBar->updateCoinText();
    m_showing = true;
    GameScene::show();
    for (BaseLine* line : getLines()) {
        // Selecting the current slot again, instantly, snaps the line into place and gives an
        // unlocked character's outfit back to the item lines.
        line->setSlot(line->getCurrentIndex(), true);
        for (BaseLineSlot* slot : line->getSlots())
            slot->onMenuShow();
    }
    // A step of zero time makes the item captions jump to their final look instead of fading in.
    update(0);
    // Has to follow onMenuShow, which stops unlock animations and would end the one that is
    // started here.
    findRecentItemUnlocks();
    updateComboText();
    m_showing = false;

    const int news = UpgradeManager::instance->canBuySomething();
    const bool fromMainMenu = MenuManager::instance->getPreviousMenu(0) == MainMenu::instance;
    reportEvent("Open Shop", "Shop", "Player opens shop", news,
                {{"amountOfNewItems", news},
                 {"comeFrom", fromMainMenu ? "mainMenu" : "spinMenu"},
                 {"menuSession", getMenuSession()}});
    // Moving to another character during a presentation would change the item lines, which are to
    // return to the places noted before it.
    if (!m_presentingUnlocks)
        suggestAffordableSheep();
    save(true);
}

void Shop::suggestAffordableSheep()
{
    SheepLineSlot* next = getMinLockedSheep();
    // A price equal to the player's coins already counts as affordable.
    if (!next || next->wasTipShown() || next->getPrice() > UpgradeManager::instance->getExp())
        return;
    // Marked before the line moves, because that move leads to a save.
    next->setTipShown(true);
    m_sheepLine->setSlot(next->getType(), true);
}

void Shop::hide()
{
    GameScene::hide();
    for (BaseLine* line : getLines())
        line->settle();
    // Items still waiting in the queue keep their recent flag and are presented when the shop
    // opens again.
    if (m_presentingUnlocks)
        endUnlockPresentation(true);
    handOverChosenSheep();

    const int news = UpgradeManager::instance->canBuySomething();
    reportEvent("Close Shop", "Shop", "Close shop", news,
                {{"amountOfNewItems", news}, {"menuSession", getMenuSession()}});
    save(true);
}

void Shop::handOverChosenSheep()
{
    // Two steps back: first to the last unlocked character that was shown, then, if that one is
    // locked as well, to the one from getMaxUnlockedSheep.
    if (isShownSheepLocked())
        m_sheepLine->setSlot(m_lastUnlockedSheepShown, true);
    if (isShownSheepLocked())
        m_sheepLine->setSlot(getMaxUnlockedSheep()->getType(), true);
    app->setCurrentSheepId(getCurrentSheep()->getSheepId());
}

void Shop::exitCallback()
{
    MenuManager::instance->show(MainMenu::instance);
}

void Shop::onBackPress(Key key)
{
    if (takesBackKey(key, "exitCallback"))
        exitCallback();
}

void Shop::setPrice(int coins)
{
    m_controls->setSheepPrice(coins);
}

void Shop::findRecentItemUnlocks()
{
    m_unlockQueue.clear();
    for (const ItemLine* line : getItemLines()) {
        // Noted before the first presentation starts, since playUnlock scrolls the line away from
        // the player's choice.
        m_shownBeforeUnlocks[line->getKind()] = line->getCurrentIndex();
        for (ItemLineSlot* item : line->getItems()) {
            if (!item->isLocked() && item->state().recent)
                m_unlockQueue.push_back(item);
        }
    }
    if (m_unlockQueue.empty())
        return;
    m_presentingUnlocks = true;
    playNextItemUnlock();
}

void Shop::playNextItemUnlock()
{
    // Reached again from scaleBack after each item, so an empty queue means that the last one has
    // finished shrinking.
    if (m_unlockQueue.empty()) {
        resetAfterUnlock();
        return;
    }
    ItemLineSlot* item = m_unlockQueue.front();
    m_unlockQueue.pop_front();
    item->playUnlock();
}

void Shop::resetAfterUnlock()
{
    endUnlockPresentation(false);
}

void Shop::endUnlockPresentation(bool instant)
{
    m_unlockQueue.clear();
    m_presentingUnlocks = false;
    for (ItemLine* line : getItemLines()) {
        // Goes through the lines and not the queue, because the item being presented has already
        // left the queue.
        for (ItemLineSlot* item : line->getItems())
            item->stopUnlock();
        // Calls the base version directly, so that the selection is handled once, below, when both
        // lines are back.
        line->BaseLine::setSlot(m_shownBeforeUnlocks[line->getKind()], instant);
    }
    onSelectionChanged();
}

void Shop::onSelectionChanged()
{
    // The combos are worked out first, so that the captions are chosen from the new selection.
    updateCombo();
    save(false);
    updateComboText();
}

void Shop::updateComboText()
{
    if (hasSuperCombo()) {
        m_comboCaption->show("outfit combo!");
        // Clips start at type 1, so this relies on a super combo including a hat; "nothing" would
        // give index -1.
        m_outfitCaption->show(ItemPicture::clips(LineKind::Hat)[m_hatLine->getCurrentIndex() - 1].label);
    } else {
        m_comboCaption->hide();
        m_outfitCaption->hide();
    }
    // Locked characters are passed over, so handOverChosenSheep can return to the one seen before
    // them.
    if (const SheepLineSlot* sheep = getCurrentSheep(); sheep && !sheep->isLocked())
        m_lastUnlockedSheepShown = sheep->getType();
}

void Shop::renderComboCells(float dt)
{
    m_comboMarkers->update(dt);
}

bool Shop::isUnderComboMarker(const ItemLineSlot& slot) const
{
    return m_comboMarkers->holds(slot);
}
