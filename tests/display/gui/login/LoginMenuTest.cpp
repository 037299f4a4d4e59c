/*
 * Types names into the login form and checks which characters it takes, that the back key accepts
 * a name only from three characters on, and where a long name is cut.
 */
#include "display/gui/login/LoginMenu.h"
#include "social/SocialManager.h"
#include "support/ScreenFixture.h"

#include <string>

namespace {

using LoginMenuTest = ScreenFixture;

TEST_F(LoginMenuTest, TakesANameOfThreeAllowedCharacters)
{
    boot();
    const engine::Ref<LoginMenu> form = engine::make<LoginMenu>();
    open(form.get());

    tap(screenCenter());
    for (const char* text : {"Ж", "#", "a|b", "o"})
        type(text);
    // "#" and "a|b" are refused as a whole. What remains is two characters but three bytes in
    // UTF-8, so the minimum counts characters.
    EXPECT_TRUE(showsText("Жo"));
    pressBack();
    EXPECT_TRUE(showsText("min length of name is 3!"));

    tap(screenCenter());
    type("Ewe");
    pressBack();
    EXPECT_EQ(SocialManager::instance->getEnteredLogin(), "Ewe");
    EXPECT_TRUE(form->getIsNotActive());
}

TEST_F(LoginMenuTest, ANameStopsGrowingAtWhatTheServiceTakes)
{
    boot();
    const engine::Ref<LoginMenu> form = engine::make<LoginMenu>();
    open(form.get());

    tap(screenCenter());
    for (int i = 0; i < 300; ++i)
        type("e");
    // The name is already full at 256 bytes, so neither more letters nor a two-byte character may
    // change it.
    type("Ж");
    pressBack();
    EXPECT_EQ(SocialManager::instance->getEnteredLogin(), std::string(256, 'e'));
}

} // namespace
