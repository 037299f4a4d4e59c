/*
 * Dims the screen and shows one tap or swipe prompt at a time, with alpha driving both the dimmer
 * and the prompt. For each prompt showByAlpha and hideByAlpha work as a pair, and hiding the last
 * one ends the tutorial. If m_timeLeft runs out first, hide gives up with a slow fade and brings
 * the game back to speed. The destructor records whether the final prompt was reached.
 */
#include "objects/tutorials/RhytmTutorial.h"

#include "display/gui/Widgets.h"
#include "objects/tutorials/AreaTutorial.h"
#include "objects/tutorials/Overlay.h"
#include "objects/tutorials/SwipeTutorial.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"
#include "utils/ZOrder.h"

using namespace engine;

namespace {

constexpr float DIM_OPACITY = 140;
constexpr float PROMPT_FADE_MS = 200;
constexpr float GIVE_UP_MS = 2000;

constexpr std::size_t LONGEST_LARGE_TEXT = 8;
constexpr float LARGE_TEXT_SCALE = 1.1f;
constexpr float SMALL_TEXT_SCALE = 0.81f;

} // namespace

RhytmTutorial::RhytmTutorial()
{
    instance = this;
    setObjectType(GameObjectType::RhytmTutorial);
    LevelScene::instance->hasTapTutorial = true;

    // Two overlays enclose the character's depth: the dimmer lies 10 below it and the prompt 10
    // above, so the character itself is not dimmed.
    init(addOverlay(ZOrder::SHEEP_POS - 10));
    m_sprite->addChild(widgets::dimmer(DIM_OPACITY));
    buildPrompt();
    RhytmTutorial::update(0);
}

RhytmTutorial::~RhytmTutorial()
{
    hasFailedLastTutorial = !completed;
    instance = nullptr;
    // The prompt is an overlay of its own, not a child of m_sprite, and has to be removed
    // separately.
    GameUtils::destroySprite(m_prompt);
    if (AreaTutorial::instance)
        AreaTutorial::instance->prepareToDestruction();
}

void RhytmTutorial::buildPrompt()
{
    m_prompt = addOverlay(ZOrder::SHEEP_POS + 10);
    m_label = m_prompt->addChild(widgets::label("Tap!", {.font = 3,
                                                         .outlined = true,
                                                         .outline = {20, 20, 20, 170},
                                                         .kerning = 4,
                                                         .scale = LARGE_TEXT_SCALE,
                                                         .position = widgets::onScreen(0.5f, 0.75f)}));

    m_swipeGroup = m_prompt->addChild(widgets::group({.position = widgets::onScreen(0.5f, 0.85f)}));
    Node* words = m_swipeGroup->addChild(SwipeTutorial::getSwipeSprite(true));
    const Rect box = words->getCascadeBoundingBox();
    // Moves the words by their measured centre, so that they stand centred over the arrow whatever
    // their width.
    words->setPosition(-box.center().x, box.height / 2 - 30);
    m_arrow = m_swipeGroup->addChild(widgets::sprite("tut_arrow.png", {.scale = 0.9f, .position = {0, -130}}));
}

void RhytmTutorial::update(float dt)
{
    m_sprite->setOpacity(alpha * 255);
    m_prompt->setOpacity(alpha * 255);
    if (hidden)
        return;
    m_timeLeft -= dt;
    if (m_timeLeft < 0)
        hide();
}

void RhytmTutorial::showByAlpha(const std::string& type, const std::string& text, bool isLast)
{
    // Set when the last prompt appears, not when it is obeyed, so a run that ends during that
    // prompt still counts as completed.
    completed = isLast;
    // Without this reset the next hideByAlpha would return at once and the prompt would stay.
    m_fadingOut = false;
    stepType = type;
    ++promptsShown;
    // Also stops a fade-out still under way, which would pull alpha back to 0.
    tweener().killTweensOf(this);
    animate(this, PROMPT_FADE_MS, Ease::QuadInOut).to(alpha, 1).inRealTime();

    m_label->setText(text);
    // Up to 8 characters keep the large size: "Tap!" is shown at 1.1, a text of 9 at 0.81.
    m_label->setScale(text.size() > LONGEST_LARGE_TEXT ? SMALL_TEXT_SCALE : LARGE_TEXT_SCALE);
    m_label->setVisible(isAtTapStep());
    m_swipeGroup->setVisible(!isAtTapStep());
    // The picture is mirrored for any type other than swipe_left.
    m_arrow->setScaleX(type == "swipe_left" ? 1 : -1);
}

void RhytmTutorial::hideByAlpha()
{
    if (std::exchange(m_fadingOut, true))
        return;
    tweener().killTweensOf(this);
    animate(this, PROMPT_FADE_MS, Ease::QuadInOut).to(alpha, 0).inRealTime().then([this] { onTutorialHidden(); });
}

// A prompt that comes and goes during the slow fade of hide() replaces that fade, so it has to end it as well.
void RhytmTutorial::onTutorialHidden()
{
    // Between two prompts neither flag is set, and the object stays on, invisible, for the next
    // one.
    if (completed || hidden)
        prepareToDestruction();
}

void RhytmTutorial::hide()
{
    // Update stops the countdown once this is set, and a repeated call does not restart the fade.
    if (std::exchange(hidden, true))
        return;
    tweener().killTweensOf(&alpha);
    animate(this, GIVE_UP_MS, Ease::QuadInOut).to(alpha, 0).then([this] { prepareToDestruction(); });
    LevelScene::instance->tweenSlomo({.duration = GIVE_UP_MS, .target = 1});
}

void RhytmTutorial::disable()
{
    // Uses visibility because update rewrites the opacity each time.
    m_sprite->setVisible(false);
    m_prompt->setVisible(false);
}

void RhytmTutorial::onSheepJump()
{
    // Only the first jump does this. Speed returns over the whole time left, in milliseconds: with
    // 20 seconds to go, over 20000.
    if (std::exchange(m_releasePending, false))
        LevelScene::instance->tweenSlomo({.duration = m_timeLeft * 1000, .target = 1});
}
