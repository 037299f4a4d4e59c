/*
 * Lays out an award notice on the sliding behaviour of its base class: a present with a reward
 * beneath it, a title, a message and an OK button. The message label starts empty, so
 * initWithData() has to supply the text for each award.
 */
#include "display/gui/popups/AwardMenu.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/Widgets.h"
#include "display/gui/popups/PopupBoard.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr float PRESENT_X = -160.f;
constexpr float TEXT_X = 90.f;

Node* createReward()
{
    Label* plus = widgets::label(
        "+", {.font = 3, .outlined = true, .outline = {205, 110, 18}, .align = TextAlign::Left, .scale = 0.9f});
    AlignedIconText* reward = AlignedIconText::create(widgets::sprite("fb_reward_1.png.png"), plus, TextAlign::Center);
    // The plus is the text of the pair, so it has to come first to read as a plus followed by the
    // picture.
    reward->setIconFirst(false);
    reward->setSpacing(4);
    return reward;
}

} // namespace

AwardMenu::AwardMenu() : AcknowledgePopup("AwardMenu", 5, ZOrder::END_ANIMATION + 333'000, 0.65f)
{
    panel()->addChild(createPopupBoard({GameUtils::screenWidth - 50, 320}));
    panel()->addChild(widgets::sprite("present.png", {.position = {PRESENT_X, 40}}));
    panel()->addChild(widgets::place(createReward(), {.position = {PRESENT_X, -90}}));
    panel()->addChild(widgets::label("Award!", {.font = 3, .scale = 0.8f, .position = {TEXT_X, 110}, .opacity = 191}));
    m_message = panel()->addChild(
        widgets::label("", {.lineHeight = 53, .maxWidth = 420, .scale = 0.75f, .position = {TEXT_X, 31}}));
    addOkButton({TEXT_X, -89}, 0.75f);
}

void AwardMenu::initWithData(int amount, const std::string& text)
{
    // The amount is stored but put into no label here; a figure that the player should read
    // belongs in the text.
    m_amount = amount;
    m_message->setText(text);
}

void AwardMenu::onBackPress(Key key)
{
    // Leaves by the same route as the OK button, which keeps the slide out and its guard against a
    // second press.
    if (takesBackKey(key, "onBackPress"))
        prepareToHide();
}
