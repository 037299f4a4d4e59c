/*
 * Builds the buttons and notices of the shop screen and, on each update, shows the ones that fit
 * the selection. It keeps no copy of the selection: update() asks the shop again whether the shown
 * character is locked and which shown items are for sale, and presses go back to the shop as
 * callbacks. The constructor creates all the nodes, so update() uses them without null checks. The
 * shop is held by reference and has to outlive this node.
 */
#include "display/gui/shop/ShopControls.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/NodePulsar.h"
#include "display/gui/PriceButton.h"
#include "display/gui/Widgets.h"
#include "display/gui/shop/SheepLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr float BUTTON_Y = 90;

// A screen factor below 1 counts as 1, so the scale never drops under 0.85. At 1 the button sits
// at BUTTON_Y, since 100 * 0.85 is less than 90; at 1.2 the scale is about 1.08 and the height
// about 108.
float mainButtonScale()
{
    return 0.85f * std::pow(std::max(GameUtils::screenFactor, 1.f), 1.3f);
}

/// On a tall screen the button grows, and rises to stay on the screen.
Vec2 mainButtonPlace()
{
    return {GameUtils::screenWidth / 2, std::max(BUTTON_Y, 100 * mainButtonScale())};
}

AlignedIconText* coinText(Vec2 position)
{
    auto* text = AlignedIconText::create(widgets::sprite("coin_small.png"), widgets::label("", {.outlined = true}),
                                         TextAlign::Center);
    return widgets::place(text, {.position = position});
}

// An entry of 4 reads "Reach level 6". The sum is made in long long, so a huge configured level
// cannot overflow. Character 0 and ids past the list have no entry and get the general text.
std::string requirementText(SheepId id)
{
    const std::vector<int>& levels = GameConfig::getInstance()->cardsChests().heroAwardLevels;
    if (id < 1 || id > std::ssize(levels))
        return "Open all previous characters to unlock this one!";
    return "Reach level " + std::to_string(levels[id - 1] + 2LL) + " to unlock character!";
}

} // namespace

ShopControls::ShopControls(Shop& shop, float stageY, float shelfY) : m_shop(shop)
{
    createButtons();
    createCoinShop(stageY);

    m_requirementPanel = addChild(widgets::group({.position = {GameUtils::screenWidth / 2, shelfY - 20}}));
    m_requirementPanel->addChild(widgets::panel("result.png", {620, 300}, {.position = {0, 17}}));
    // The text for id 0 only fills the label at first; update() sets the right one while the panel
    // is visible.
    m_requirementLabel = m_requirementPanel->addChild(widgets::label(
        requirementText(0), {.outlined = true, .outline = widgets::PLUM, .maxWidth = 460, .position = {0, 17}}));
}

void ShopControls::createButtons()
{
    constexpr float MENU_BUTTON_SCALE = 0.975f;
    const auto exit = [this] { m_shop.exitCallback(); };
    m_playButton = widgets::button("play_button0001.png", exit,
                                   {.pressed = 0.3f, .scale = mainButtonScale(), .position = mainButtonPlace()});
    // Level with the play button, which rises on a tall screen.
    MenuItem* menuButton =
        widgets::button("Button menue.png", exit,
                        {.scale = MENU_BUTTON_SCALE, .position = {105 * MENU_BUTTON_SCALE, mainButtonPlace().y}});
    addChild(widgets::menu({m_playButton, menuButton}));

    // Shares its place with the play button, so update() must never show both.
    m_buyItemsButton = addChild(PriceButton::create([this] { m_shop.buyItems(); }));
    m_buyItemsButton->setPosition(mainButtonPlace());
}

/// Characters come from chests and are not for sale, so all of this stays hidden.
void ShopControls::createCoinShop(float stageY)
{
    Node* coinShop = addChild(Node::create());
    coinShop->setVisible(false);

    m_buySheepButton =
        widgets::button("button buy0001.png", [this] { m_shop.onBuyPress(); }, {.scale = mainButtonScale()});
    const Size size = m_buySheepButton->getContentSize();
    widgets::withCaption(m_buySheepButton, "BUY", {.outlined = true, .position = {size.width / 2, size.height / 2}});
    m_buySheepPulsar = coinShop->addChild(NodePulsar::create({1, 1.1f}, 2.5f));
    m_buySheepPulsar->setPosition(mainButtonPlace());
    m_buySheepPulsar->addChild(widgets::menu({m_buySheepButton}));

    m_sheepPrice = coinShop->addChild(coinText({GameUtils::screenWidth / 2, stageY - 35}));
    m_coinBalance = coinShop->addChild(coinText({GameUtils::screenWidth / 2, GameUtils::screenHeight - 50}));
}

void ShopControls::setSheepPrice(int coins)
{
    m_sheepPrice->setText(std::to_string(coins));
}

void ShopControls::update(float dt)
{
    const bool sheepLocked = m_shop.isShownSheepLocked();
    const std::size_t itemsForSale = m_shop.getShownItemsForSale().size();
    // An item for sale replaces the play button until it is bought or no longer selected. A locked
    // character hides both buttons, even with items for sale.
    m_buyItemsButton->setVisible(!sheepLocked && itemsForSale > 0);
    m_buyItemsButton->setPrice(Shop::priceOfItems(itemsForSale));
    m_playButton->setVisible(!sheepLocked && itemsForSale == 0);

    m_requirementPanel->setVisible(sheepLocked);
    if (sheepLocked)
        m_requirementLabel->setText(requirementText(m_shop.getCurrentSheep()->getSheepId()));
    updateCoinShop(dt);
}

void ShopControls::updateCoinShop(float dt)
{
    const int coins = UpgradeManager::instance->getExp();
    const SheepLineSlot* sheep = m_shop.getCurrentSheep();
    // Characters can be bought only in the order of the line: with 3 and 4 locked, the button
    // works on 3 and not on 4.
    m_buySheepButton->setEnabled(sheep == m_shop.getMinLockedSheep() && coins >= sheep->getPrice());
    m_buySheepPulsar->update(dt);
    m_coinBalance->setText(std::to_string(coins));
}
