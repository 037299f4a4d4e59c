/*
 * Slides in a board with audio buttons, two checkboxes, the login and a link to the credits. The
 * checkboxes keep no state of their own: a press writes the saved flag through toggle(), and
 * update() reads the flags back to choose the pictures. The boxes sit on buttons() and their
 * captions on the panel, so the two are placed in different coordinates.
 */
#include "display/gui/settings/SettingsMenu.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/settings/CreditsMenu.h"
#include "display/gui/shop/BaseLine.h"
#include "display/gui/shop/BaseLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "upgrade/SaveManager.h"

using namespace engine;

namespace {

constexpr Vec2 MENU_POSITION{170, 56};
constexpr float CHECKBOX_X = -285.f;
constexpr Vec2 CHECKBOX_TO_CAPTION{165, 0};
constexpr float LINK_X = -170.f;
constexpr const char* TICKED = "Chekbox0002.png";
constexpr const char* UNTICKED = "Chekbox0001.png";

bool isOn(const char* key)
{
    // A flag that has never been saved counts as on, so its first toggle stores 0.
    return SaveManager::instance->getInt(key, 1) != 0;
}

void toggle(const char* key)
{
    SaveManager::instance->saveInt(key, isOn(key) ? 0 : 1);
    // Flushed at once, so the choice does not wait for another save.
    SaveManager::instance->flush();
}

} // namespace

SettingsMenu::SettingsMenu()
    : SlideInPopup("SettingsMenu", 2, {.margin = 180, .height = 525, .y = -81, .restHeight = 0.54f})
{
    panel()->addChild(widgets::label("Settings", {.font = 3, .scale = 0.6f, .position = {0, 135}}));
    addAudioButtons({-69, 41}, {69, 41}, 0.94f);

    buttons()->setPosition(MENU_POSITION);
    addCloseCross({-6, 77});
    addLinks();
    addCheckbox(m_notifications, "Notifications\nallowed", -108, [this] { onNotificationCheckboxPress(); });
    addCheckbox(m_violence, "Violence\nenabled", -186, [this] { onViolenceCheckboxPress(); });

    createFacebookButton();
    panel()->addChild(getLoginButton())->setPosition(MENU_POSITION - Vec2{161, 270});
    panel()->addChild(getLoginBadge());
}

void SettingsMenu::addLinks()
{
    MenuItem* credits = buttons()->addChild(widgets::button(
        "Like game2.png", [this] { openCredits(); }, {.pressed = 0.3f, .scale = 0.7f, .position = {LINK_X, -343}}));
    widgets::withCaption(credits, "Credits", {.font = 2, .lineHeight = 49, .scale = 0.7f, .position = {133, 43}});

    MenuItem* unlockAll =
        buttons()->addChild(widgets::button("button collect large.png", [this] { unlockAllItems(); },
                                            {.pressed = 0.3f, .scale = 0.7f, .position = {LINK_X, -530}}));
    widgets::withCaption(unlockAll, "Unlock all", {.font = 2, .lineHeight = 49, .scale = 0.8f, .position = {153, 65}});
    unlockAll->setVisible(false);

    // There are no other games to link to, so this one stays hidden and does nothing.
    MenuItem* moreGames = buttons()->addChild(
        widgets::button("button skip.png", {}, {.pressed = 0.3f, .scale = 0.8f, .position = {LINK_X, -380}}));
    widgets::withCaption(moreGames, "More\ngames", {.lineHeight = 49, .scale = 0.86f, .position = {109, 61}});
    moreGames->setVisible(false);
    moreGames->setEnabled(false);
}

void SettingsMenu::addCheckbox(Checkbox& box, std::string_view caption, float y, MenuItem::Callback action)
{
    // The button is placed relative to the menu, while the caption on the panel needs the menu's
    // position added. For the notifications box at y -108 that puts the caption at x 170 - 285 +
    // 165 = 50 and y 56 - 108 = -52.
    const Vec2 position{CHECKBOX_X, y};
    // Only the button is filled in here; the box's key must be set already, as the ticks and the
    // press handlers go by it. The ticked picture is just a start, until showCheckboxes() first
    // runs.
    box.button = buttons()->addChild(
        widgets::button(TICKED, std::move(action), {.pressed = 0, .scale = 0.8f, .position = position}));
    panel()->addChild(widgets::label(
        caption, {.font = 0, .lineHeight = 36, .position = MENU_POSITION + position + CHECKBOX_TO_CAPTION}));
}

void SettingsMenu::show()
{
    SlideInPopup::show();
    reportSessionEvent("Open Settings", "Settings", "Open settings panel");
}

void SettingsMenu::update(float dt)
{
    SlideInPopup::update(dt);
    showCheckboxes();
}

void SettingsMenu::showCheckboxes()
{
    // The pictures follow the saved flags alone, so the press handlers need not touch them, and a
    // flag changed elsewhere shows too.
    for (const Checkbox* box : {&m_notifications, &m_violence})
        widgets::setButtonFrame(*box->button, isOn(box->key) ? TICKED : UNTICKED);
}

void SettingsMenu::onBackPress(Key key)
{
    // While the credits lie over this board the key is left to them, or one press could close
    // both.
    if (MenuManager::instance->creditsMenu->getIsNotActive())
        SlideInPopup::onBackPress(key);
}

void SettingsMenu::onNotificationCheckboxPress()
{
    toggle(m_notifications.key);
}

void SettingsMenu::onViolenceCheckboxPress()
{
    toggle(m_violence.key);
}

void SettingsMenu::openCredits()
{
    MenuManager::instance->show(MenuManager::instance->creditsMenu);
}

void SettingsMenu::unlockAllItems()
{
    // Goes through every slot of every line in the shop, which has to exist by then.
    for (const BaseLine* line : Shop::instance->getLines()) {
        for (BaseLineSlot* slot : line->getSlots())
            slot->debugUnlock();
    }
}
