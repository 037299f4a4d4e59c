/*
 * Shows what was collected as icons with counts, in centred rows on a board with a title. The
 * constructor fills a loose row through addEntry() and hands it to addRow() when it is complete;
 * then it sizes the board with fitBack() and scales the whole to the screen. Afterwards just the
 * coin entry changes, through setCoins() and removeCoins().
 */
#include "display/gui/result/CollectedPanel.h"

#include "LevelScene.h"
#include "display/gui/Widgets.h"
#include "display/gui/result/ResultStyle.h"
#include "objects/collectables/CollectableObject.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int ENTRIES_PER_ROW = 3;
constexpr float ENTRY_GAP = 13.f;
constexpr float ENTRY_Y = 15.f;
constexpr float ROW_STEP = 66.f;
constexpr Size MIN_BACK_SIZE{230, 90};
constexpr float BACK_MARGIN = 115.f;
constexpr float BACK_Y = 6.f;
/// So low a board needs a finer frame than the popups have.
constexpr float BACK_SCALE = 0.6f;
/// Two rows are set smaller, so that board and title still fit between the level bar and the photo's buttons.
constexpr float TWO_ROWS_SCALE = 0.76f;
constexpr float SECOND_ROW_HEIGHT = 32.f;
constexpr float SECOND_ROW_LIFT = 9.f;
constexpr float SCREEN_MARGIN = 16.f;
constexpr float TITLE_Y = 63.f;

std::string countText(int count)
{
    return "x" + std::to_string(count);
}

} // namespace

CollectedPanel::CollectedPanel(int coins)
    : m_back(addChild(widgets::panel("bonus 9slice.png", MIN_BACK_SIZE, {.scale = BACK_SCALE}))),
      m_rows(addChild(widgets::group())),
      m_coins(coins)
{
    Node* row = widgets::group();
    int entries = 0;
    for (int index = 0; index < COLLECTABLE_TYPE_COUNT; ++index) {
        const auto type = static_cast<CollectableType>(index);
        const int count = type == CollectableType::Coin ? coins : LevelScene::collectablesAmount[index];
        // Coins get an entry even at zero, because setCoins() and removeCoins() write to its
        // label.
        if (count <= 0 && type != CollectableType::Coin)
            continue;
        // A new row begins when a further entry arrives and not when the old one fills up, so
        // three entries leave one row and no empty second.
        if (entries > 0 && entries % ENTRIES_PER_ROW == 0)
            addRow(std::exchange(row, widgets::group()));
        addEntry(*row, type, count);
        ++entries;
    }
    addRow(row);

    const bool oneRow = entries <= ENTRIES_PER_ROW;
    const float lift = oneRow ? 0.f : SECOND_ROW_LIFT;
    m_back->setPositionY(BACK_Y + lift);
    m_rows->setScale(oneRow ? 1.f : TWO_ROWS_SCALE);
    // Centres the rows on the board. Their box depends on the scale, so that is set first.
    m_rows->setPositionY(BACK_Y + lift - m_rows->getCascadeBoundingBox().center().y);
    addChild(ResultStyle::greenTitle("Collected:", 0.8f))
        ->setPositionY(TITLE_Y + lift + (oneRow ? 0 : SECOND_ROW_HEIGHT / 2));
    fitBack();
    // Measured after fitBack(): on a screen 600 wide a board of 700 may be scaled to (600 - 32) /
    // 700, about 0.81, at most.
    const float widestScale = (GameUtils::screenWidth - 2 * SCREEN_MARGIN) / m_back->getBoundingBox().width;
    setScale(std::min(GameUtils::screenFactor * (oneRow ? 1.f : 0.86f), widestScale));
}

void CollectedPanel::addEntry(Node& row, CollectableType type, int count)
{
    Node* icon = CollectableObject::getSpriteByType(type, 0, true);
    widgets::place(icon, {.scale = type == CollectableType::SeasonItem ? 0.72f : 0.5f, .position = {0, ENTRY_Y}});
    // Sets the icon's left edge one gap after the row's right edge, wherever its own origin lies:
    // with the row ending at 80 and the icon's box starting at -20, x becomes 113 and the edge 93.
    icon->setPositionX(row.getCascadeBoundingBox().right() + ENTRY_GAP - icon->getCascadeBoundingBox().x);
    row.addChild(icon);

    const Vec2 labelPosition{icon->getCascadeBoundingBox().right(), ENTRY_Y};
    Label* label = row.addChild(
        widgets::label(countText(count),
                       {.align = TextAlign::Left, .anchor = Vec2{0, 0.5f}, .scale = 0.9f, .position = labelPosition}));
    if (type == CollectableType::Coin) {
        m_coinIcon = icon;
        m_coinLabel = label;
    }
}

void CollectedPanel::addRow(Node* row)
{
    const auto rowsAbove = static_cast<float>(m_rows->getChildren().size());
    // Centres the row by its full width; the second row hangs 66 below the first.
    row->setPosition(-row->getCascadeBoundingBox().center().x, -ROW_STEP * rowsAbove);
    m_rows->addChild(row);
}

void CollectedPanel::fitBack()
{
    // Needs at least one row, since the unsigned size would wrap around at zero.
    const auto extraRows = static_cast<float>(m_rows->getChildren().size() - 1);
    const Size size{std::max(MIN_BACK_SIZE.width, m_rows->getCascadeBoundingBox().width + BACK_MARGIN),
                    MIN_BACK_SIZE.height + extraRows * SECOND_ROW_HEIGHT};
    // The content size is taken before the node's scale, so a board 90 high is set as 150.
    m_back->setContentSize(size / BACK_SCALE);
}

void CollectedPanel::setCoins(int coins)
{
    m_coins = coins;
    m_coinLabel->setText(countText(m_coins));
    fitBack();
}

void CollectedPanel::removeCoins(int amount)
{
    // An amount beyond the count is ignored as a whole, which keeps the label from going negative.
    if (amount > m_coins)
        return;
    m_coins -= amount;
    // The board keeps its width here, so it does not twitch with every coin that leaves.
    m_coinLabel->setText(countText(m_coins));
}
