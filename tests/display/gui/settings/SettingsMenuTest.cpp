/*
 * Opens the settings as a player would and checks that the checkboxes write the saved switches,
 * and that the credits lie over the settings and close before them. Boxes are found by their
 * picture, Chekbox0002.png being the ticked one, so what a tap hits depends on the taps before it.
 */
#include "display/gui/settings/SettingsMenu.h"
#include "display/gui/MenuManager.h"
#include "display/gui/settings/CreditsMenu.h"
#include "support/ScreenFixture.h"
#include "upgrade/SaveManager.h"

#include <gmock/gmock.h>

namespace {

using SettingsMenuTest = ScreenFixture;

TEST_F(SettingsMenuTest, CheckboxesStartTickedAndFollowTheSavedSwitches)
{
    boot();
    open(MenuManager::instance->settingsMenu);
    EXPECT_FALSE(showsFrame("Chekbox0001.png"));

    tapFrame("Chekbox0002.png");
    EXPECT_FALSE(SaveManager::instance->isBloodyHurtsEnabled());
    // The first box now shows the other picture, so the same name finds the second box, the one
    // for notifications.
    tapFrame("Chekbox0002.png");
    EXPECT_EQ(SaveManager::instance->getInt("prize_notifications_allowed", 1), 0);
    EXPECT_FALSE(showsFrame("Chekbox0002.png"));
    tapFrame("Chekbox0001.png");
    EXPECT_TRUE(SaveManager::instance->isBloodyHurtsEnabled());
}

TEST_F(SettingsMenuTest, TheCreditsNameWhatTheGameTakesAndCloseBeforeTheSettings)
{
    boot();
    const MenuManager& menus = *MenuManager::instance;
    open(menus.settingsMenu);
    tapText("Credits");
    runFor(0.7f);
    // Everything that the game takes from others, as its README lists it.
    std::string credits;
    for (const std::string& text : shownTexts())
        credits += text + '\n';
    // The comma keeps SDL2 itself from being matched by SDL2_image or SDL2_mixer.
    for (const char* name : {"Yanone Kaffeesatz", "Liberation Sans", "FluidR3", "iso-codes", "SDL2,", "SDL2_image",
                             "SDL2_mixer", "FreeType", "utfcpp", "libcurl", "cJSON", "tinyxml2", "CLI11"})
        EXPECT_THAT(credits, testing::HasSubstr(name));
    // The box lies behind the open credits, so this tap must not reach it.
    tapFrame("Chekbox0002.png");
    EXPECT_TRUE(SaveManager::instance->isBloodyHurtsEnabled());

    pressBack();
    runFor(0.4f);
    EXPECT_TRUE(menus.creditsMenu->getIsNotActive());
    EXPECT_TRUE(menus.settingsMenu->getIsActive());
    tapFrame("spin cross0001.png");
    runFor(0.4f);
    EXPECT_TRUE(menus.settingsMenu->getIsNotActive());
}

} // namespace
