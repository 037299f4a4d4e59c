/*
 * Walks the shop, wheel and chest screens by tapping, then running a set stretch of frames or
 * polling a condition. The game must be booted first, since the helpers reach through
 * Shop::instance and ChestMenu::instance. A chest is opened, then each card is turned and its
 * prize collected before the next; emptyChest() chains these steps.
 */
#include "support/EconomyFixture.h"

#include "AppScene.h"
#include "display/gui/chest/ChestCard.h"
#include "display/gui/chest/ChestMenu.h"
#include "display/gui/chest/WinScreen.h"
#include "display/gui/shop/BaseLine.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/shop/Shop.h"

void EconomyFixture::bootToMenu()
{
    boot();
    runFor(1.5f);
}

void EconomyFixture::pressMenuButton(std::string_view frame)
{
    tapFrame(frame);
    runFor(0.7f);
}

void EconomyFixture::goHome()
{
    tapFrame("Button menue.png");
    runFor(1.5f);
}

BaseLineSlot& EconomyFixture::slot(LineKind kind, int type)
{
    return *Shop::instance->getLines()[static_cast<std::size_t>(kind)]->getSlot(type);
}

void EconomyFixture::choose(LineKind kind, int type)
{
    const BaseLine& line = *Shop::instance->getLines()[static_cast<std::size_t>(kind)];
    // Allows as many taps as the line has slots: with five, a sixth attempt fails instead of
    // looping forever.
    for (std::size_t taps = 0; line.getCurrentIndex() != type; ++taps) {
        ASSERT_LT(taps, line.getSlots().size()) << "Slot " << type << " cannot be reached";
        ASSERT_TRUE(runUntil([] { return Shop::instance->touchAllowed(); }));
        // A slot at x 800 is tapped at 550, within the screen; the loop then looks at the
        // selection again.
        tap({std::clamp(slot(kind, type).getScreenX(), 90.f, 550.f), line.getPositionY()});
        runFor(0.4f);
    }
}

void EconomyFixture::openChest()
{
    ASSERT_TRUE(runUntil([] { return ChestMenu::instance->getIsActive(); }));
    runFor(1);
    // Chest types count from 0 and the pictures from 1, so type 0 taps "chest body1.png".
    tapFrame("chest body" + std::to_string(static_cast<int>(ChestMenu::instance->getChestType()) + 1) + ".png");
    runFor(2.4f);
}

void EconomyFixture::turnCard(const ChestCard* card)
{
    tap(card->convertToWorldSpace({}));
    ASSERT_TRUE(runUntil([this] { return showsText("Collect"); }, 3));
    runFor(0.4f);
}

void EconomyFixture::collectPrize()
{
    tapText("Collect");
    ASSERT_TRUE(runUntil([] { return NodeSearch::ofType<WinScreen>(*AppScene::instance).empty(); }, 5));
    step(2);
}

std::vector<ChestPrize> EconomyFixture::emptyChest()
{
    openChest();
    std::vector<ChestPrize> prizes;
    for (const ChestCard* card : ChestMenu::instance->getCards()) {
        turnCard(card);
        prizes.push_back(card->getPrize());
        collectPrize();
    }
    // ASSERT needs a function that returns void, so this one uses EXPECT.
    EXPECT_TRUE(runUntil([] { return ChestMenu::instance->getIsNotActive(); }, 3));
    return prizes;
}
