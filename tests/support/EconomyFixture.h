#pragma once

#include "display/gui/chest/ChestTypes.h"
#include "display/gui/shop/ItemRules.h"
#include "support/ScreenFixture.h"

class BaseLineSlot;
class ChestCard;

/// Adds the player's ways through the shop, the wheel and the chests, all by touch.
class EconomyFixture : public ScreenFixture {
public:
    /// Boots and waits until the main menu's buttons have arrived.
    void bootToMenu();
    /// Presses one of the main menu's buttons and waits until its screen has settled.
    void pressMenuButton(std::string_view frame);
    void openShop() { pressMenuButton("shop_button0001.png"); }
    void openWheel() { pressMenuButton("wheel button new0001.png"); }
    void openPotions() { pressMenuButton("potions button.png"); }
    void openAchievements() { pressMenuButton("Button achive.png"); }
    /// Presses the topmost home button and waits for the main menu.
    void goHome();

    [[nodiscard]] static BaseLineSlot& slot(LineKind kind, int type);
    /// Taps along one of the shop's lines until that slot is selected.
    void choose(LineKind kind, int type);

    /// Waits for a closed chest, taps it and waits for its cards.
    void openChest();
    /// Turns a card and waits for its win screen.
    void turnCard(const ChestCard* card);
    /// Presses Collect and waits until the win screen has gone.
    void collectPrize();
    /// Opens a chest, collects every card and waits until the screen has left.
    std::vector<ChestPrize> emptyChest();
};
