/*
 * Tells the player where the unreadable save lies. showIfDue does the whole job: it asks
 * SaveManager for the place, writes it into the label and shows the popup, at most once in the
 * life of this object.
 */
#include "display/gui/popups/UnreadableSaveMenu.h"

#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "engine/text/Label.h"
#include "upgrade/SaveManager.h"

#include <utility>

namespace {

constexpr float BOARD_MARGIN = 90;
constexpr float PLACE_WIDTH = 470;

} // namespace

UnreadableSaveMenu::UnreadableSaveMenu() : NoticePopup("UnreadableSaveMenu", BOARD_MARGIN)
{
    panel()->addChild(widgets::label("Your saved game can't be read.\nNothing will be saved over it.\nIt is here:",
                                     {.scale = 0.58f, .position = {0, 34}}));
    m_place = panel()->addChild(widgets::label("", {.font = 0, .scale = 0.7f, .position = {0, -48}}));
}

bool UnreadableSaveMenu::showIfDue()
{
    const std::string place = SaveManager::instance->getUnreadableSave();
    // An empty place ends the test before the exchange runs, so the single showing is not used up.
    if (place.empty() || std::exchange(m_shown, true))
        return false;
    m_place->setText(place);
    m_place->setScale(0.7f);
    widgets::limitWidth(*m_place, PLACE_WIDTH);
    MenuManager::instance->show(this);
    return true;
}
