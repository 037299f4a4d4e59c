/*
 * Keeps three texts in place over a scrolling item line: a caption in the middle for the selected
 * item, and two plates that follow the hidden ordinary and the hidden special items. The
 * constructor builds them invisible, and update then drives them. It cancels the scroll of the
 * parent line, fades the middle caption, asks findPlace where a plate belongs and passes the
 * answer to updatePlate, which slides and fades it. The ordinary plate goes first, because the
 * special one gives way when they come too close.
 */
#include "display/gui/shop/ItemLineCaptions.h"

#include "display/gui/Fading.h"
#include "display/gui/Widgets.h"
#include "display/gui/shop/ItemLine.h"
#include "display/gui/shop/ItemLineSlot.h"
#include "display/gui/shop/Shop.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace {

constexpr Color CAPTION_COLOR{255, 144, 15};
constexpr int MIN_HIDDEN_ITEMS = 4;
constexpr float MIN_PLATE_DISTANCE = 410;

} // namespace

ItemLineCaptions::ItemLineCaptions(const ItemLine& line) : m_line(line)
{
    m_ordinary = createPlate();
    m_special = createPlate();
    m_special.label->setText("Complete achievement\nto unlock");

    // Over the outer half of the chosen cell, toward the shelf's edge.
    constexpr float OFF_LINE = 33;
    const bool above = line.getKind() == LineKind::Hat;
    m_selectionCaption =
        addChild(widgets::label("Buy or play spin\nwheel to unlock!",
                                {.font = 0,
                                 .outlined = true,
                                 .color = CAPTION_COLOR,
                                 .outline = widgets::PLUM,
                                 .lineHeight = 35,
                                 .scale = 0.9f,
                                 .position = {GameUtils::screenWidth / 2, above ? OFF_LINE : -OFF_LINE}}));
    // Taken from the text set above. updateSelectionCaption swaps the text later without resizing
    // or moving this backing.
    const Size size = m_selectionCaption->getContentSize();
    m_selectionCaption->addChild(widgets::sprite(
        "shop line lock.png", {.scale = {3.4f, 1.3f}, .position = {size.width / 2, size.height / 2}, .z = -1}));
    m_selectionCaption->setVisible(false);
}

ItemLineCaptions::Plate ItemLineCaptions::createPlate()
{
    Plate plate;
    plate.node = addChild(widgets::group());
    plate.node->addChild(widgets::sprite("shop line lock.png", {.scale = {3.75f, 1.6f}, .position = {0, -4}}));
    plate.label = plate.node->addChild(widgets::label(
        "Buy new characters\nto unlock!", {.color = CAPTION_COLOR, .lineHeight = 48, .scale = 0.7315f * 0.77f}));
    // Measured with the default text, before the constructor gives the special plate its own.
    // findPlace uses this width to keep the plate over its items.
    plate.width = 0.8f * plate.node->getCascadeBoundingBox().width;
    plate.node->setVisible(false);
    return plate;
}

void ItemLineCaptions::update(float dt)
{
    // A frame without time is the shop being shown, when nothing should be seen fading.
    if (dt < 1e-5f)
        dt = 100;
    // The line is the parent, so its offset is undone here: with the line at -300 this node sits
    // at 300, and an x of 400 inside it is again 400 on the screen.
    setPositionX(-m_line.getPositionX());
    updateSelectionCaption(dt);

    if (Shop::instance->isShownSheepLocked()) {
        m_ordinary.label->setText("Open a character to unlock!");
        updatePlate(m_ordinary, GameUtils::screenWidth / 2, 6000, dt);
        updatePlate(m_special, std::nullopt, 6000, dt);
        return;
    }

    // The plate has to outrun the line to catch up with its items: a velocity of 500 gives 500 * 4
    // + 3000 = 5000 units a second.
    const float speed = std::abs(m_line.getVelocity()) * 4 + 3000;
    m_ordinary.label->setText("Open new characters\nto unlock!");
    updatePlate(m_ordinary, findPlace(false, m_ordinary.width), speed, dt);

    // Compared with where the ordinary plate stands after its move in this same frame. A plate
    // that is fading out still counts as long as its node is visible.
    std::optional<float> place = findPlace(true, m_special.width);
    if (place && m_ordinary.node->isVisible() &&
        std::abs(*place - m_ordinary.node->getPositionX()) < MIN_PLATE_DISTANCE)
        place.reset();
    updatePlate(m_special, place, speed, dt);
}

std::optional<float> ItemLineCaptions::findPlace(bool special, float width) const
{
    // Relies on the display order running from left to right, since the first and last entries are
    // taken as the ends of the run.
    std::vector<float> places;
    for (const BaseLineSlot* slot : m_line.getDisplayOrder()) {
        if (slot->state().hidden && ItemRules::isSpecial(slot->getType()) == special)
            places.push_back(slot->getScreenX());
    }
    if (places.size() < MIN_HIDDEN_ITEMS)
        return std::nullopt;

    // As near to the middle of the screen as the plate gets without leaving its items.
    const float overhang = 0.4f * m_line.getSlotWidth();
    const float left = places.front() - overhang + width / 2;
    const float right = places.back() + overhang - width / 2;
    // Items from x 200 to 500, slots 100 wide and a plate of 300 give left 310 and right 390, so a
    // screen middle of 320 is used as it is. A plate wider than its run makes left exceed right,
    // which std::clamp does not permit, so it is centred on the run instead.
    return left > right ? (left + right) / 2 : std::clamp(GameUtils::screenWidth / 2, left, right);
}

void ItemLineCaptions::updatePlate(Plate& plate, std::optional<float> place, float speed, float dt)
{
    if (place) {
        const float x = plate.node->getPositionX();
        // An invisible plate jumps to its place instead of sliding in from where it was last seen.
        // Without a place the plate stays put and fades out there.
        plate.node->setPositionX(plate.node->isVisible() ? approach(x, *place, speed * dt) : *place);
    }
    plate.alpha = faded(plate.alpha, place.has_value(), 3 * dt);
    showWithAlpha(*plate.node, plate.alpha);
}

void ItemLineCaptions::updateSelectionCaption(float dt)
{
    constexpr float PULSE_START = 0.66f;
    // Has to stay above PULSE_START, or the falling half of the pulse would drop back into the
    // fade-in branch. One swing between 0.7101 and 1 takes about 0.64 seconds at 0.45 a second.
    constexpr float PULSE_LOW = 0.7101f;

    const ItemLineSlot& item = *m_line.getCurrentItem();
    m_selectionCaption->setText(item.isSpecial() ? "Buy or complete\nachievement to unlock!"
                                                 : "Buy or play spin\nwheel to unlock!");
    if (!item.isForSale() || Shop::instance->isShownSheepLocked()) {
        m_selectionAlpha = faded(m_selectionAlpha, false, 5 * dt);
    } else if (m_selectionAlpha < PULSE_START) {
        m_selectionAlpha = faded(m_selectionAlpha, true, 6 * dt);
    } else {
        const float target = m_pulseDirection > 0 ? 1 : PULSE_LOW;
        m_selectionAlpha = approach(m_selectionAlpha, target, 0.45f * dt);
        if (std::abs(m_selectionAlpha - target) < 1e-5f)
            m_pulseDirection = -m_pulseDirection;
    }
    showWithAlpha(*m_selectionCaption, m_selectionAlpha);
}
