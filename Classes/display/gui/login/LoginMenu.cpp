/*
 * Asks for a name and passes it on once. A tap anywhere opens the keyboard through startTyping(),
 * the field asks acceptsText() about what is typed, and closing the keyboard runs submitLogin(). A
 * name that is too short shows the error and allows another tap; a good one goes to the
 * SocialManager and the form hides. Nothing sets m_submitted back, so one form takes one name.
 */
#include "display/gui/login/LoginMenu.h"

#include "display/FontManager.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/text/TextField.h"
#include "social/SocialManager.h"
#include "social/web/LoginName.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr std::size_t MIN_NAME_LENGTH = 3;

} // namespace

LoginMenu::LoginMenu() : GameScene("LoginMenu", 2, ZOrder::END_ANIMATION + 1000)
{
    const Vec2 centre = widgets::onScreen(0.5f, 0.7f);
    const Vec2 fieldPosition = centre + Vec2{0, -15};
    addChild(widgets::dimmer(216));
    addChild(widgets::sprite("login_form.png", {.position = centre}));
    addChild(widgets::sprite("login_form_text.png", {.position = centre}));

    m_field = addChild(TextField::create({.file = FontManager::FONT_FILE, .size = 100}, "tap to enter", {500, 75}));
    widgets::place(m_field, {.anchor = Vec2{0.5f, 0.5f}, .position = fieldPosition});
    m_field->setDelegate({.acceptsText = [this](std::string_view text) { return acceptsText(text); },
                          .onKeyboardClosed = [this] { submitLogin(); }});

    m_error = addChild(
        widgets::label("min length of name is 3!", {.color = {255, 0, 0}, .position = fieldPosition + Vec2{0, -110}}));
    m_error->setVisible(false);

    // Claims every touch, so nothing under the form reacts and a tap need not hit the field.
    setTouchListener({.onBegan = [](const Touch&, Event&) { return true; },
                      .onEnded = [this](const Touch&, Event&) { startTyping(); },
                      .swallows = true});
}

void LoginMenu::startTyping()
{
    // The exchange marks the typing as begun in the same step, so more taps neither reopen the
    // keyboard nor wipe the text.
    if (m_submitted || std::exchange(m_typing, true))
        return;
    m_field->openKeyboard();
    m_field->setText("");
}

bool LoginMenu::acceptsText(std::string_view text) const
{
    engine::log("%s %d", std::string(text).c_str(), static_cast<int>(text.size()));
    return !m_submitted && LoginName::isClean(text);
}

bool LoginMenu::checkLogin() const
{
    // Counts characters, not bytes: two Cyrillic letters take four bytes but are still too short.
    return utf8::length(m_field->getText()) >= MIN_NAME_LENGTH;
}

void LoginMenu::submitLogin()
{
    if (m_submitted)
        return;
    if (!checkLogin()) {
        m_error->setVisible(true);
        // The form has no other way out, so the next tap must bring the keyboard back.
        m_typing = false;
        return;
    }
    engine::log("Login: %s", m_field->getText().c_str());
    // Set before the calls below, so a keyboard that closes during them does not submit the name
    // again.
    m_submitted = true;
    SocialManager::instance->setEnteredLogin(m_field->getText());
    MenuManager::instance->hide(this);
}
