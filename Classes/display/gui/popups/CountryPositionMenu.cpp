/*
 * Fills a notice with a heading and one sentence, and clears the saved flag canShowCountryPosition
 * when it is shown. initData has to run before show, because the sentence starts out empty.
 */
#include "display/gui/popups/CountryPositionMenu.h"

#include "display/gui/Widgets.h"
#include "engine/core/Log.h"
#include "upgrade/SaveManager.h"

namespace {

constexpr float TEXT_WIDTH = 430.f;

} // namespace

CountryPositionMenu::CountryPositionMenu() : NoticePopup("CountryPositionMenu", 160.f)
{
    instance = this;
    panel()->addChild(widgets::label("Congratulations!", {.maxWidth = TEXT_WIDTH, .scale = 0.8f, .position = {0, 59}}));
    m_message = panel()->addChild(widgets::label(
        "", {.font = 0, .lineHeight = 45, .maxWidth = TEXT_WIDTH, .scale = 0.85f, .position = {0, -22}}));
}

CountryPositionMenu::~CountryPositionMenu()
{
    // Another menu may have taken over the pointer since, so it is cleared only by its present
    // owner.
    if (instance == this)
        instance = nullptr;
}

void CountryPositionMenu::initData(int position, const std::string& country)
{
    m_message->setText("You achieved position " + std::to_string(position) + " in your country's leaderboard (" +
                       country + ")!");
}

void CountryPositionMenu::show()
{
    engine::log("[country_menu] show");
    NoticePopup::show();
    SaveManager::instance->saveInt("canShowCountryPosition", 0);
}
