/*
 * Shows the levels of one goal as a single cell and lets the player collect them one after
 * another. The constructor links the levels and builds the nodes once; update() then sets texts,
 * frames and visibility from the state of the achievements, so nothing has to tell the cell that a
 * level has changed. Tweens change plain numbers such as m_flash, m_iconScale and m_glowAlpha,
 * which updateIcon() and updateGlow() carry over to the nodes. A celebration runs from
 * prepareAchieveAnimation() through playAchieveAnimation() to scaleBack(), and lightUp() cuts it
 * short. AchievementMenu::instance must exist before a cell is built.
 */
#include "display/gui/achievements/AchievementGroup.h"

#include "display/animation/TintAnimatedNode.h"
#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/achievements/AchievementMenu.h"
#include "display/gui/achievements/ProgressFill.h"
#include "display/gui/notifications/NotificationMenu.h"
#include "display/gui/shop/ItemPicture.h"
#include "objects/collectables/MovingCoin.h"
#include "tween/Animate.h"
#include "upgrade/AchievementKinds.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr const char* ICON_LAYER = "Layer 3";
constexpr const char* EMPTY_PIP = "achivements level0001.png";
constexpr const char* FULL_PIP = "achivements level0002.png";

constexpr float MIDDLE_Y = -80;
constexpr Vec2 ICON{70, -65};
constexpr Vec2 GLOW{70, MIDDLE_Y};
constexpr Vec2 PIPS{70, -137};
constexpr float PIP_SPACING = 25;
constexpr std::size_t PIPS_PER_ROW = 3;
constexpr float TEXT_X = 158;
constexpr float TEXT_WIDTH = 318;
constexpr Vec2 BAR{325, -126};
constexpr Vec2 COLLECT_BUTTON{275, -124};
constexpr float REWARD_X = 555;
constexpr float WAITING_REWARD_X = 515;
constexpr float DESCRIPTION_SCALE = 0.72f;

/// Keeps pictures of one atlas together, so that a cell takes few draw calls.
enum Depth { BACKGROUND, GLOW_DEPTH, PICTURES, ICON_DEPTH, TEXTS, LIGHT };

widgets::LabelStyle cellText(Vec2 position, float scale, Color color = Color::WHITE)
{
    return {.font = 0,
            .outlined = true,
            .color = color,
            .outline = {0, 0, 0, 128},
            .scale = scale,
            .position = position,
            .z = TEXTS};
}

} // namespace

AchievementGroup* AchievementGroup::create(std::vector<Achievement*> levels)
{
    return make<AchievementGroup>(std::move(levels));
}

// The list must hold at least one level, lowest first: the title, the background and the kind of
// reward come from the front, and the searches below rely on the order.
AchievementGroup::AchievementGroup(std::vector<Achievement*> levels) : m_levels(std::move(levels))
{
    const Achievement* previous = nullptr;
    // Each level is linked to this cell and to the level before it; the first gets null.
    for (Achievement* level : m_levels)
        level->link(*this, std::exchange(previous, level));

    createBackground();
    createIcon();
    createPips();
    createReward();
    createTexts();
}

void AchievementGroup::createBackground()
{
    const float width = GameUtils::screenWidth;
    // The first level alone decides whether the whole cell gets the seasonal look.
    const auto* seasonal = dynamic_cast<const CollectablesAchievement*>(m_levels.front());
    if (seasonal) {
        addChild(widgets::panel("achievement back select.png", {1.425f * width, 251},
                                {.scale = 0.667f, .position = {0.5f * width, MIDDLE_Y}}));
    }
    addChild(widgets::panel("black 9slice.png", {1.125f * width, 240},
                            {.scale = 0.667f, .position = {0.59f * width, MIDDLE_Y}, .opacity = 204}));
    addChild(widgets::sprite("acive line.png", {.scale = {4, 1}, .position = {0.5f * width, -170}, .z = PICTURES}));

    m_progressBar = addChild(widgets::group({.z = PICTURES}));
    m_progressBar->addChild(widgets::sprite("achive progressbar back.png", {.position = BAR}));
    m_progressFill =
        m_progressBar->addChild(widgets::place(make<ProgressFill>("achive progressbar.png"), {.position = BAR}));
    if (seasonal) {
        // The pictures are numbered from 1, so season index 0 gives "collectables_small0001.png".
        const std::string picture = "collectables_small000" + std::to_string(seasonIndex(seasonal->getSeason()) + 1);
        m_progressBar->addChild(widgets::sprite(picture + ".png", {.scale = 0.6f, .position = {175, -132}}));
    }
}

void AchievementGroup::createIcon()
{
    m_glow = addChild(widgets::sprite("coin glow.png", {.scale = 2.3f, .position = GLOW, .z = GLOW_DEPTH}));
    m_glow->setVisible(false);
    m_icon =
        addChild(widgets::place(TintAnimatedNode::create("achievement frames"), {.position = ICON, .z = ICON_DEPTH}));
    m_icon->stop();
    m_light = addChild(
        widgets::place(AnimatedNode::create("acive light anim", 1 / 30.f), {.scale = 2, .position = ICON, .z = LIGHT}));
    // The light rests until a celebration starts it, and updateIcon() shows it only while it
    // plays.
    m_light->stopAtLastFrame();
    m_light->stop();
    AchievementMenu::instance->addAnimatedNode(m_light);
}

// Each row is centred on PIPS, three to a row, with room for two rows. Five levels give x = -25,
// 0, 25 at y = 5 and x = -12.5, 12.5 at y = -15. A single row stays at y = 0.
void AchievementGroup::createPips()
{
    const bool twoRows = m_levels.size() > PIPS_PER_ROW;
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        const bool secondRow = i >= PIPS_PER_ROW;
        const std::size_t inRow = secondRow ? m_levels.size() - PIPS_PER_ROW : std::min(m_levels.size(), PIPS_PER_ROW);
        const float x = (static_cast<float>(i % PIPS_PER_ROW) - static_cast<float>(inRow - 1) / 2) * PIP_SPACING;
        const float y = secondRow ? -15 : (twoRows ? 5 : 0);
        m_pips.push_back(addChild(widgets::sprite(EMPTY_PIP, {.position = PIPS + Vec2{x, y}, .z = PICTURES})));
    }
}

void AchievementGroup::createReward()
{
    m_reward = addChild(widgets::group({.position = {REWARD_X, MIDDLE_Y}, .z = ICON_DEPTH}));
    const Achievement& level = *m_levels.front();
    // A goal that pays crystals gets an icon and an amount. A goal that pays a shop item gets only
    // the item's picture, and m_crystal and m_rewardLabel stay null.
    if (level.getShopItem() == Achievement::NO_SHOP_ITEM) {
        m_crystal = m_reward->addChild(widgets::sprite("crystall_small.png", {.position = {0, 20}}));
        m_rewardLabel = m_reward->addChild(widgets::label("", cellText({0, -30}, 1)));
        return;
    }
    Node* hat = m_reward->addChild(ItemPicture::create(LineKind::Hat, level.getShopItem(), LineKind::Hand));
    // The shift and scale of the achievement come on top of those that ItemPicture has set, so
    // they are added and multiplied, not assigned.
    hat->setPosition(hat->getPosition() + level.getShopItemShift());
    hat->setScale(hat->getScaleX() * level.getShopItemScale(), hat->getScaleY() * level.getShopItemScale());
}

void AchievementGroup::createTexts()
{
    constexpr Vec2 LEFT{0, 0.5f};
    addChild(widgets::label(m_levels.front()->getTitle(), cellText({TEXT_X, -33}, 1.05f, {254, 204, 1})))
        ->setAnchorPoint(LEFT);
    m_description = addChild(widgets::label("", cellText({TEXT_X, -75}, DESCRIPTION_SCALE)));
    m_description->setAnchorPoint(LEFT);
    m_progressLabel = addChild(widgets::label("", cellText(BAR, 0.7f)));
    m_completedLabel = addChild(widgets::label("Completed!", {.font = 2,
                                                              .outlined = true,
                                                              .color = {153, 1, 1},
                                                              .outline = {255, 233, 196},
                                                              .rotation = -6,
                                                              .position = {400, -100},
                                                              .z = TEXTS}));

    MenuItem* button = widgets::button("button collect.png", [this] { collectAchievement(); });
    const Size size = button->getContentSize();
    widgets::withCaption(button, "Collect", cellText({size.width / 2, size.height / 2 + 3}, 0.95f));
    m_collectButton = addChild(widgets::menu({button}, COLLECT_BUTTON, TEXTS));
}

void AchievementGroup::update(float /*dt*/)
{
    const float screenY = convertToWorldSpace({}).y;
    // The origin is the top edge and the cell hangs HEIGHT below it. It is in view from the moment
    // its top rises past the bottom of the screen until its bottom leaves the top: on a screen 320
    // high, for y from 0 to 500. Outside that range the rest of the update is skipped.
    setVisible(screenY >= 0 && screenY <= GameUtils::screenHeight + HEIGHT);
    if (!isVisible())
        return;

    const Achievement& level = getShownLevel();
    // Just one of three states holds: a reward waits to be collected, the shown level is in
    // progress, or all levels are collected. The button, the bar and the "Completed!" text each
    // belong to one of them.
    const bool collectable = level.isAchieved() && !level.isCollected();
    const bool inProgress = !collectable && !isCompleted();
    m_collectButton->setVisible(collectable);
    m_progressBar->setVisible(inProgress);
    m_progressFill->setProgress(level.getProgress());
    m_reward->setVisible(!isCompleted());
    m_reward->setPositionX(collectable ? WAITING_REWARD_X : REWARD_X);
    updateTexts(level, inProgress);
    updateIcon();
}

void AchievementGroup::updateTexts(const Achievement& level, bool inProgress)
{
    m_description->setText(level.getDescription());
    // Long descriptions shrink to fit the width and short ones keep the usual scale. A text 600
    // wide gets 318 / 600 = 0.53; one 400 wide would allow 0.795 and stays at 0.72.
    m_description->setScale(std::min(DESCRIPTION_SCALE, TEXT_WIDTH / m_description->getContentSize().width));
    m_description->setVisible(!isCompleted());
    m_completedLabel->setVisible(isCompleted());
    m_progressLabel->setText(level.getProgressText());
    m_progressLabel->setVisible(inProgress && level.needProgressText());
    if (m_rewardLabel)
        m_rewardLabel->setText('+' + std::to_string(level.getReward()));
}

void AchievementGroup::updateIcon()
{
    // The icon shows the highest level achieved, which may be ahead of the level whose reward is
    // on offer. Before the first achievement it is that of the shown level.
    const Achievement* achieved = getMaxAchieved();
    m_icon->setPartSkin(ICON_LAYER, (achieved ? *achieved : getShownLevel()).getFrameId());
    m_icon->setScale(m_iconScale);
    if (TintSprite* picture = m_icon->getTintSprite(ICON_LAYER)) {
        picture->setBrightness(m_flash);
        // At the dark start, m_flash = -1, the opacity is 0.75 * 255, about 191. From -0.75
        // upwards the icon is opaque.
        picture->setOpacity(std::clamp(m_flash + 1.75f, 0.f, 1.f) * 255);
    }
    m_light->setVisible(m_light->isPlaying());
    updateGlow();

    for (std::size_t i = 0; i < m_pips.size(); ++i) {
        // While a celebration is pending or running, all pips look empty, even those of earlier
        // levels; they fill together when it ends.
        const bool full = m_levels[i]->isAchieved() && !m_flashPending && !m_flashRunning;
        m_pips[i]->setSpriteFrame(full ? FULL_PIP : EMPTY_PIP);
        m_pips[i]->setScale(m_levels[i]->isAchieved() ? 0.9f : 1);
    }
}

void AchievementGroup::collectAchievement()
{
    // Only the lowest uncollected level can be taken, so several waiting rewards need one press
    // each.
    if (Achievement* level = getMinUncollected(); level && level->isAchieved())
        level->collect(true);
}

void AchievementGroup::flyCrystals(int count)
{
    constexpr float INTERVAL = 0.1f;
    // The crystals only show the reward, which is already paid; a served reward of millions would stop the game under
    // as many objects.
    constexpr int MOST_FLYING_CRYSTALS = 100;
    // The cap comes before the loop, so that the mark on the last crystal falls on one that is
    // really created. A count of 0 or less sends none.
    count = std::min(count, MOST_FLYING_CRYSTALS);
    AchievementMenu& screen = *AchievementMenu::instance;
    for (int i = 0; i < count; ++i) {
        screen.createObject<MovingCoin>("achievements", m_crystal, nullptr, 0.f, 0.f, 1,
                                        static_cast<float>(i) * INTERVAL, &screen, i == count - 1);
    }
}

Achievement* AchievementGroup::getMinUncollected() const
{
    // Finds the first level whose isCollected() is false. Null means that the goal is completed.
    const auto found = std::ranges::find(m_levels, false, &Achievement::isCollected);
    return found != m_levels.end() ? *found : nullptr;
}

Achievement* AchievementGroup::getMaxAchieved() const
{
    // Searches from the back, so the first match is the highest level achieved.
    const auto found = std::ranges::find_if(m_levels.rbegin(), m_levels.rend(), &Achievement::isAchieved);
    return found != m_levels.rend() ? *found : nullptr;
}

// Falls back to the last level once all are collected, so that callers always have a level to
// show.
Achievement& AchievementGroup::getShownLevel() const
{
    Achievement* level = getMinUncollected();
    return level ? *level : *m_levels.back();
}

float AchievementGroup::getIconScreenY() const
{
    return convertToWorldSpace(ICON).y;
}

/// A glow that has begun to light up does so fully before it fades again.
void AchievementGroup::updateGlow()
{
    constexpr float GLOW_MS = 350;
    if (m_centred && !m_glow->isVisible()) {
        tweener().killTweensOf(&m_glowAlpha);
        m_glowAlpha = 0.03f;
        animate(this, GLOW_MS, Ease::QuadInOut).to(m_glowAlpha, 1).inRealTime();
    } else if (!m_centred && m_glowAlpha >= 1) {
        tweener().killTweensOf(&m_glowAlpha);
        animate(this, GLOW_MS, Ease::QuadInOut).to(m_glowAlpha, 0).inRealTime();
    }
    showWithAlpha(*m_glow, m_glowAlpha);
}

void AchievementGroup::playAchieveAnimation()
{
    // Taking the flag here makes each prepareAchieveAnimation() good for one celebration; further
    // calls do nothing.
    if (!std::exchange(m_flashPending, false))
        return;
    m_flashRunning = true;
    m_light->gotoAndPlay(0, true);
    animate(this, 200).to(m_flash, 1).to(m_iconScale, 1.5f).after(600).inRealTime().then([this] { scaleBack(); });
    // One celebration stands for the whole goal, so the notices of all its levels are withdrawn.
    for (const Achievement* level : m_levels)
        NotificationMenu::instance->achievementProvider().remove(level);
}

void AchievementGroup::scaleBack()
{
    // From here the pips may fill. The brightness returns to 0, not to the dark -1, so the icon
    // stays lit.
    m_flashRunning = false;
    animate(this, 200).to(m_flash, 0).inRealTime();
    animate(this, 600, Ease::ElasticOut).to(m_iconScale, 1).inRealTime();
}

void AchievementGroup::lightUp()
{
    // The tweens have to go first, or a running one would overwrite the values set below.
    tweener().killTweensOf(&m_flash);
    tweener().killTweensOf(&m_iconScale);
    // Apart from this, only scaleBack() clears m_flashRunning; if it stayed set, the pips would
    // remain empty.
    m_flashPending = m_flashRunning = false;
    m_light->stop();
    m_flash = 0;
    m_iconScale = 1;
}
