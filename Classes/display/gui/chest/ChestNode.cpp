/*
 * Runs the chest and its light as two frame animations whose ranges are written out here as
 * numbers. After reset() has set the type and card skins, open() plays the shared rattle, and the
 * action at the rattle's end jumps to the range of that type. The questions about thrown cards and
 * a finished opening are answered from the current frame, so the tables must match the animation.
 */
#include "display/gui/chest/ChestNode.h"

#include "display/animation/AnimatedNode.h"
#include "display/gui/GameScene.h"
#include "display/gui/Widgets.h"
#include "utils/GameUtils.h"

#include <array>

using namespace engine;

namespace {

constexpr int MAX_CARDS = 3;
constexpr int RATTLE_END = 30;
constexpr int STAND_OPEN_START = 31;
constexpr int STAND_OPEN_END = 40;
constexpr int WAIT_START = 131;
constexpr int WAIT_END = 169;
/// A card can be tapped this many frames before its stand-in comes to rest.
constexpr int CARD_LEAD = 5;
constexpr float CARD_HEIGHT = 387;

// Wooden, silver and golden use one, two and three card places; the rest stay zero. Ask only for
// indexes below the chest's card count: an unused frame of 0 would count as thrown at once.
struct Opening {
    int start;
    int end;
    std::array<int, MAX_CARDS> cardFrames;
    std::array<float, MAX_CARDS> cardX;
};

/// By chest type.
constexpr std::array<Opening, 3> OPENINGS{{
    {41, 69, {50}, {3}},
    {71, 99, {80, 76}, {85, -99}},
    {101, 129, {114, 113, 109}, {-176, 0, 176}},
}};

// Has no entry for a character chest, so the type must be Golden at most.
const Opening& openingOf(ChestType type)
{
    return OPENINGS[static_cast<std::size_t>(type)];
}

std::string standIn(int index)
{
    return "card" + std::to_string(index + 1);
}

} // namespace

ChestNode::ChestNode(GameScene& screen, std::function<void()> onPress)
    : m_light(addChild(AnimatedNode::create("acive light anim", 1 / 30.f))),
      m_chest(addChild(AnimatedNode::create("wooden chest anim", 1 / 30.f)))
{
    widgets::place(m_light, {.scale = 3, .position = {0, 55}, .opacity = 127, .z = -1});
    GameUtils::setRecursiveAddBlending(m_light);
    m_light->stopAtLastFrame();

    // The type is read when the rattle ends, so one action serves every type that reset() may set
    // later.
    m_chest->addAction(RATTLE_END, ActionType::Stop)->callback = [this] { playChestOpenAnimation(); };
    // Without these stops an opening would run on into the next range: wooden ends at 69 and
    // silver starts at 71.
    for (const Opening& opening : OPENINGS)
        m_chest->addAction(opening.end, ActionType::Stop);
    m_chest->addAction(STAND_OPEN_END, ActionType::GotoAndPlay, STAND_OPEN_START);
    m_chest->addAction(WAIT_END, ActionType::GotoAndPlay, WAIT_START);
    screen.addAnimatedNode(m_light);
    screen.addAnimatedNode(m_chest);

    MenuItem* pressArea = widgets::invisibleButton(std::move(onPress), {.position = {5, 55}});
    widgets::stretch(*pressArea, {340, 300});
    addChild(widgets::menu({pressArea}));
}

void ChestNode::reset(ChestType type, std::span<const ChestType> cards)
{
    // A character chest is hidden but still needs a type that has an entry in OPENINGS.
    m_type = std::min(type, ChestType::Golden);
    m_opened = false;
    setVisible(type != ChestType::Character);
    for (const char* part : {"chest", "chest lid close", "chest lid open"})
        m_chest->setPartSkin(part, static_cast<int>(m_type));
    // hideStandIn() switched these parts off for the previous chest, so they are switched on again
    // here.
    for (int index = 0; index < std::ssize(cards); ++index) {
        m_chest->enablePart(standIn(index));
        m_chest->setPartSkin(standIn(index), static_cast<int>(cards[index]));
    }
    m_chest->gotoAndStop(0);
    m_light->gotoAndStop(0);
    m_light->setVisible(false);
}

void ChestNode::update(float /*dt*/)
{
    // A light that is stopped but hidden has only been reset, not played, so the visibility test
    // keeps the chest still until showLight() has run its course.
    const bool lightFinished = m_light->isVisible() && !m_light->isPlaying();
    if (lightFinished && !m_opened && !m_chest->isPlaying())
        m_chest->gotoAndPlay(WAIT_START, true);
    m_chest->setFps(m_chest->getCurrentFrame() < RATTLE_END ? 40 : 20);
}

void ChestNode::showLight()
{
    m_light->setVisible(true);
    m_light->setFps(m_opened ? 40 : 30);
    m_light->gotoAndPlay(0, true);
}

bool ChestNode::open()
{
    // Marks the chest open before showLight() reads the flag to choose its speed, and makes a
    // second tap return without restarting the rattle.
    if (std::exchange(m_opened, true))
        return false;
    m_chest->gotoAndPlay(0, true);
    showLight();
    return true;
}

void ChestNode::playChestOpenAnimation()
{
    m_chest->gotoAndPlay(openingOf(m_type).start);
}

void ChestNode::skipOpening()
{
    if (m_opened)
        m_chest->gotoAndStop(openingOf(m_type).end);
}

bool ChestNode::hasFinishedOpening() const
{
    return m_opened && !m_chest->isPlaying();
}

bool ChestNode::hasThrownCard(int index) const
{
    // For the second silver card this is true from frame 76 - 5 = 71. The flag is needed because
    // the waiting loop, 131 to 169, lies beyond every such frame. Once standOpen() has gone back
    // to 31 to 40, the answer is false again.
    return m_opened && m_chest->getCurrentFrame() >= openingOf(m_type).cardFrames[index] - CARD_LEAD;
}

Vec2 ChestNode::getCardPlace(int index) const
{
    return {openingOf(m_type).cardX[index], CARD_HEIGHT};
}

void ChestNode::hideStandIn(int index)
{
    m_chest->disablePart(standIn(index));
}

void ChestNode::standOpen()
{
    m_chest->gotoAndPlay(STAND_OPEN_START, true);
}
