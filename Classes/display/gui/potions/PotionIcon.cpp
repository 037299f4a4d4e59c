/*
 * Keeps the stock and the switch of one kind of potion, and draws them from plain values: tweens
 * change m_hint, m_info and m_flash, and update copies these to the nodes. A press on the icon
 * opens or closes the description, toggles the potion and applies that to the current run. Once
 * checkGameUsage has marked an active potion as used, a press no longer toggles it. addAmount and
 * a toggling press save through PotionsMenu::instance, which must exist by then.
 */
#include "display/gui/potions/PotionIcon.h"

#include "LevelScene.h"
#include "display/gui/Fading.h"
#include "display/gui/PriceButton.h"
#include "display/gui/Widgets.h"
#include "display/gui/potions/PotionInfoBubble.h"
#include "display/gui/potions/PotionsInk.h"
#include "display/gui/potions/PotionsMenu.h"
#include "objects/character/SheepObject.h"
#include "objects/tutorials/RhytmTutorial.h"
#include "social/GameAnalytics.h"
#include "social/SocialEvent.h"
#include "tween/Animate.h"
#include "upgrade/SaveManager.h"
#include "upgrade/UpgradeManager.h"
#include "utils/GameConfig.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

// The member pointer picks this kind's number out of a PotionNumbers, and serves for the starting
// amounts as well as for the prices.
struct PotionKind {
    int PotionNumbers::*setting;
    const char* hint;
    const char* title;
    const char* analyticsName;
    const char* picture;
    Vec2 anchor;
};

const PotionKind& kindOf(PotionType type)
{
    // The value of PotionType is the index, so the rows must stay in the order of the enum.
    static constexpr std::array<PotionKind, POTION_TYPES.size()> KINDS{{
        {&PotionNumbers::luck, "+Luck", "Luck potion", "Luch potion", "potion luck.png", {0.445f, 0.5f}},
        {&PotionNumbers::score, "+Score", "Score potion", "Score potion", "potion XP.png", {0.453f, 0.382f}},
        {&PotionNumbers::shield, "+Shield", "Shield potion", "Shield potion", "potion shield.png", {0.49f, 0.45f}},
    }};
    return KINDS[static_cast<std::size_t>(type)];
}

constexpr float BOTTLE_SCALE = 0.8f;
constexpr float HINT_SCALE = 0.85f;
constexpr float BUY_BUTTON_X = -159;
constexpr float PANEL_BORDER = 26;
/// How far the hint and the bubble step aside for the buy button.
constexpr float HINT_SHIFT = -175;
constexpr float BUBBLE_X = -249;
constexpr float SHIFTED_BUBBLE_X = -395;

} // namespace

PotionIcon* PotionIcon::create(PotionType type)
{
    return make<PotionIcon>(type);
}

TintSprite* PotionIcon::getSpriteByType(PotionType type)
{
    return widgets::tintSprite(kindOf(type).picture, {.anchor = kindOf(type).anchor});
}

PotionIcon::PotionIcon(PotionType type) : m_type(type)
{
    const PotionKind& kind = kindOf(type);
    m_amount = GameConfig::getInstance()->collectables().potionsAmount.*kind.setting;

    m_glow = addChild(widgets::sprite("new_glow.png"));
    m_glow->setBlendFunc(BlendFunc::ADDITIVE);
    m_bottle = addChild(getSpriteByType(type));
    m_amountLabel = addChild(widgets::label(
        "", {.font = 0, .outlined = true, .color = {255, 204, 0}, .outline = POTIONS_INK, .position = {36, -34}}));
    m_hintLabel = addChild(widgets::label(
        kind.hint,
        {.outlined = true, .color = {255, 102, 51}, .outline = POTIONS_INK, .kerning = 3, .anchor = Vec2{1, 0.5f}}));
    createButtons();
    m_bubble = addChild(make<PotionInfoBubble>(type, kind.title));
    // This comes last because it uses the buy button and the bubble made just above.
    onConfigChanged();
}

void PotionIcon::createButtons()
{
    MenuItem* pressArea = widgets::invisibleButton([this] { onIconPress(); });
    widgets::stretch(*pressArea, {130, 118});
    addChild(widgets::menu({pressArea}));
    m_buyButton = addChild(
        widgets::place(PriceButton::create([this] { buyPotion(); }), {.scale = 0.7f, .position = {BUY_BUTTON_X, 0}}));
}

void PotionIcon::onConfigChanged()
{
    m_price = GameConfig::getInstance()->collectables().prices.*kindOf(m_type).setting;
    m_buyButton->setPrice(m_price);
    m_bubble->refresh();
}

void PotionIcon::update(float dt)
{
    const bool soldOut = m_amount < 1;
    // An empty stock switches the potion off here, even if it was setAmount that emptied it.
    m_active = m_active && !soldOut;
    if (m_active)
        hideHint(0);

    m_buyButton->setVisible(soldOut);
    showWithAlpha(*m_hintLabel, m_hint.alpha);
    m_hintLabel->setScale(m_hint.scale * HINT_SCALE, HINT_SCALE);
    // The tweened x is an offset: its resting value of -65 puts the hint at -240 beside the buy
    // button, and at -91 without it.
    m_hintLabel->setPositionX(m_hint.x + (soldOut ? HINT_SHIFT : -PANEL_BORDER));
    showWithAlpha(*m_bubble, m_info.alpha);
    m_bubble->setPositionX(soldOut ? SHIFTED_BUBBLE_X : BUBBLE_X);

    m_glowAlpha = faded(m_glowAlpha, m_active, 5 * dt);
    showWithAlpha(*m_glow, m_glowAlpha);
    m_glow->setRotation(m_glow->getRotation() + 30 * dt);

    const float restingBrightness = soldOut ? -0.6f : 0;
    // A flash overrides the resting brightness only while its own value is away from zero.
    m_bottle->setBrightness(std::abs(m_flash.brightness) > 1e-5f ? m_flash.brightness : restingBrightness);
    m_bottle->setScale(m_flash.scale * BOTTLE_SCALE);
    m_amountLabel->setText('x' + std::to_string(m_amount));
}

int PotionIcon::getUnusedAmount() const
{
    // With three potions this gives 2 while one is switched on, and 3 otherwise.
    return m_amount > 0 && m_active ? m_amount - 1 : m_amount;
}

void PotionIcon::addAmount(int amount)
{
    // Zero or less counts as spending, which also clears the used mark, so that the next potion
    // can be toggled again.
    if (amount > 0)
        m_new = true;
    else
        m_active = m_usedThisGame = false;
    // The sum is made in double, so it cannot overflow an int before it is turned back into a
    // whole number.
    m_amount = GameUtils::wholePart(static_cast<double>(m_amount) + amount);
    if (amount > 0)
        SaveManager::instance->saveInt("hasNewPotionsSaveKey", 1);
    PotionsMenu::instance->save();
}

void PotionIcon::checkGameUsage(float dt)
{
    const LevelScene* level = LevelScene::instance;
    // A paused level, a step without time or a changed game speed does not count as play.
    if (!m_active || !level || level->paused || dt <= 1e-6f || std::abs(GameUtils::slowMoFactor - 1) >= 0.001f)
        return;
    const RhytmTutorial* tutorial = RhytmTutorial::instance;
    // Early in the tutorial, with at most one prompt shown and no revive yet, the potion stays
    // unused and can still be switched off.
    if (tutorial && tutorial->promptsShown <= 1 && level->reviveCount < 1)
        return;
    m_usedThisGame = true;
}

void PotionIcon::buyPotion()
{
    if (UpgradeManager::instance->getCrystalls() <= m_price)
        return;
    addAmount(1);
    UpgradeManager::instance->removeCrystalls(m_price);
    const char* name = kindOf(m_type).analyticsName;
    GameAnalytics::sendResourceEvent(GA_Flow::Sink, GA_Currency::Crystalls, m_price, GA_ItemType::Potion, name);
    report("Buy Potion", name);
}

void PotionIcon::onIconPress()
{
    PotionsMenu::instance->stopAutoClose();
    if (m_info.shown)
        hideInfo(0);
    else
        showInfo();
    if (m_active && m_usedThisGame)
        return;

    const bool active = m_amount > 0 && !m_active;
    // Pressing an empty icon that is already off leaves the switch as it was, so nothing is saved
    // or reported.
    if (std::exchange(m_active, active) != active) {
        PotionsMenu::instance->save();
        report(active ? "Activate Potion" : "Deactivate Potion", "Open/Close potions Menu");
    }
    applyToRun();
}

void PotionIcon::applyToRun() const
{
    LevelScene* level = LevelScene::instance;
    if (!level)
        return;
    // One frame without time lets the paused run show the change.
    const bool wasPaused = std::exchange(level->paused, false);
    level->update(0);
    level->paused = wasPaused;

    // Only the shield is put on or taken off the sheep by hand; for the other kinds the update
    // above is all that is done here.
    if (m_type != PotionType::Shield || !level->sheep)
        return;
    if (m_active)
        level->sheep->setShield();
    else
        level->sheep->removeShield(false);
}

void PotionIcon::report(const char* name, const char* action) const
{
    reportEvent(name, "Potions", action, 0,
                {{"isOpenedInMainMenu", PotionsMenu::isInMainMenu()},
                 {"menuSession", PotionsMenu::instance->getMenuSession()},
                 {"potion", kindOf(m_type).analyticsName}});
}

void PotionIcon::show()
{
    // Tweens left over from the last opening would write into the values that are reset below.
    tweener().killTweensOf(this);
    m_info = {};
    m_flash = {};
    m_glowAlpha = 0;

    const auto row = static_cast<float>(m_type);
    m_hint = {.alpha = 0, .scale = 0.5f, .x = -30};
    // The rows follow one another: the hints of rows 0, 1 and 2 start after 250, 361 and 472 ms,
    // and once in, wait 2100, 2250 and 2400 ms before they fade.
    animate(this, 300, Ease::CubicOut)
        .to(m_hint.x, -65)
        .to(m_hint.alpha, 1)
        .to(m_hint.scale, 1)
        .after(row * 111 + 250)
        .inRealTime()
        .then([this, row] { hideHint(row * 150 + 2100); });
    // Reading the mark also clears it, so a gain flashes the bottle at one opening only.
    if (std::exchange(m_new, false))
        flashBottle();
}

void PotionIcon::flashBottle()
{
    animate(this, 300, Ease::CubicOut)
        .to(m_flash.brightness, 1)
        .to(m_flash.scale, 1.25f)
        .after(400)
        .inRealTime()
        .then(
            [this] { animate(this, 300, Ease::CubicIn).to(m_flash.brightness, 0).to(m_flash.scale, 1).inRealTime(); });
}

void PotionIcon::hide()
{
    hideHint(0);
    hideInfo(0);
}

void PotionIcon::hideHint(float delayMs)
{
    // update calls this in every frame while the potion is on; without this test the fade would
    // start over each time.
    if (m_hint.hiding)
        return;
    // A delayed fade is not marked until its delay ends, so that an immediate call can still
    // overtake it.
    m_hint.hiding = delayMs < 1;
    tweener().killTweensOf(&m_hint.alpha);
    animate(this, 300, Ease::CubicOut)
        .to(m_hint.alpha, 0)
        .to(m_hint.scale, 1)
        .after(delayMs)
        .inRealTime()
        .onDelayEnd([this] { m_hint.hiding = true; });
}

void PotionIcon::showInfo()
{
    m_info.shown = true;
    tweener().killTweensOf(&m_info.alpha);
    // The description fades in for 300 ms, stays for 3000 and then fades out in 150.
    animate(this, 300, Ease::CubicInOut).to(m_info.alpha, 1).inRealTime().then([this] { hideInfo(3000); });
}

void PotionIcon::hideInfo(float delayMs)
{
    // During the delay the description still counts as shown, so a press closes it early; without
    // a delay it counts as hidden at once, and a press in mid-fade opens it again.
    m_info.shown = m_info.shown && delayMs > 0;
    tweener().killTweensOf(&m_info.alpha);
    animate(this, 150, Ease::CubicInOut).to(m_info.alpha, 0).after(delayMs).inRealTime().onDelayEnd([this] {
        m_info.shown = false;
    });
}
