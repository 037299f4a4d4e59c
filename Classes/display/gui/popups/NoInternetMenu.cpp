/*
 * Shows a fixed text as a notice, and saves the current time as an integer at each showing.
 */
#include "display/gui/popups/NoInternetMenu.h"

#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

NoInternetMenu::NoInternetMenu() : NoticePopup("NoInternetMenu", "No internet\nconnection\nfound!") {}

void NoInternetMenu::show()
{
    NoticePopup::show();
    SaveManager::instance->saveInt("timeSinceNoInternetMenuShow", static_cast<int>(GameUtils::getCurrentTime()));
}
