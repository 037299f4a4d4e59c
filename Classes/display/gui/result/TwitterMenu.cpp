/*
 * Puts a prewritten post about the score on a board over a dimmed screen and, when it is
 * confirmed, asks the HUD for a screenshot. show() writes the text from m_score, and the label
 * itself then holds the message that getMessage() returns. Editing hides the buttons, which also
 * locks submit() until it ends.
 */
#include "display/gui/result/TwitterMenu.h"

#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/hud/GameHud.h"
#include "display/gui/popups/PopupBoard.h"
#include "engine/core/Log.h"
#include "utils/ZOrder.h"

#include <algorithm>

using namespace engine;

TwitterMenu::TwitterMenu() : GameScene("TwitterMenu", 2, ZOrder::END_ANIMATION + 1000)
{
    const Vec2 origin = widgets::onScreen(0.5f, 0.65f);
    addChild(widgets::dimmer(216));
    addChild(createPopupBoard({640, 320}, origin + Vec2{0, 35}));
    addChild(widgets::label("twitter message (tap to edit)",
                            {.font = 0, .color = {51, 204, 255}, .position = origin + Vec2{-25, 151}}));
    m_message = addChild(
        widgets::label("", {.font = 0, .lineHeight = 39.1667f, .maxWidth = 590, .position = origin + Vec2{0, 10}}));

    MenuItem* confirm = widgets::button("button yes.png", [this] { submit(); }, {.pressed = -0.4f});
    MenuItem* cross =
        widgets::button("spin cross0001.png", [this] { close(); }, {.scale = {-1.f, 1.f}, .position = {276, 375}});
    m_buttons = addChild(widgets::menu({confirm, cross}, origin + Vec2{0, -225}, 100));

    // Claims every touch that reaches it and passes none on to what lies below.
    setTouchListener({.onBegan = [](const Touch&, Event&) { return true; }, .swallows = true});
}

const std::string& TwitterMenu::getMessage() const
{
    return m_message->getText();
}

void TwitterMenu::show()
{
    GameScene::show();
    // Written anew on each showing, so an earlier edit does not survive.
    m_message->setText("I've just scored " + std::to_string(m_score) +
                       " points in the #Brackenfold game! Great result!");
}

void TwitterMenu::submit()
{
    engine::log("twitter TwitterMenu::submit");
    if (m_buttons->isVisible() && GameHud::instance)
        GameHud::instance->takeScreenshot(true);
}

void TwitterMenu::close()
{
    MenuManager::instance->hide(this);
}

void TwitterMenu::onBackPress(Key key)
{
    if (!needGoBack(key))
        return;
    engine::log("back onBackPress TwitterMenu close");
    close();
}

void TwitterMenu::onEditingBegan()
{
    m_buttons->setVisible(false);
}

void TwitterMenu::onEditingEnded()
{
    m_buttons->setVisible(true);
}

std::string TwitterMenu::splitText(std::string text)
{
    constexpr std::size_t LINE_LENGTH = 29;
    std::ranges::replace(text, '\n', ' ');

    std::size_t lineStart = 0;
    std::size_t previousSpace = std::string::npos;
    for (std::size_t wordEnd = 0; wordEnd <= text.size(); ++wordEnd) {
        // The end of the text counts as the end of a word too, or an overlong last line would stay
        // unbroken.
        if (wordEnd < text.size() && text[wordEnd] != ' ')
            continue;
        if (wordEnd - lineStart > LINE_LENGTH && previousSpace != std::string::npos) {
            engine::log("put break: %d", static_cast<int>(previousSpace));
            text[previousSpace] = '\n';
            lineStart = previousSpace;
        }
        previousSpace = wordEnd;
    }
    return text;
}
