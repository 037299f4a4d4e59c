/*
 * Finds out whether a touch had an effect by comparing what the game shows before the finger goes
 * down with what it shows after it is lifted. Each finger has its own entry from beforeTouchDown
 * until afterTouchUp, which either clears the count of unheard touches or adds to it. onFrame has
 * to run as well: it supplies the frame number that heard() stores, and it excuses the times when
 * the game holds its input.
 */
#include "soak/DeafnessWatch.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/gui/mainmenu/MainMenu.h"
#include "display/gui/pause/PauseMenu.h"
#include "display/gui/result/ResultMenu.h"
#include "engine/input/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "support/NodeSearch.h"

#include <algorithm>

using namespace engine;

// Has to run before the game gets the touch, or the snapshot might already contain the reaction.
void DeafnessWatch::beforeTouchDown(Vec2 point, int finger)
{
    m_presses[finger] = {look(), uncoveredButtonAt(point), false};
}

void DeafnessWatch::afterTouchDown(int finger)
{
    if (isAnyButtonPressed())
        m_presses[finger].taken = true;
}

void DeafnessWatch::afterTouchUp(int finger)
{
    // Takes the entry out of the map, so the finger starts afresh next time. A release without a
    // recorded press is ignored.
    const auto press = m_presses.extract(finger);
    if (press.empty())
        return;
    if (press.mapped().taken || press.mapped().before != look()) {
        heard();
    } else if (!press.mapped().button.empty()) {
        // Only a touch that began on a button counts against the screen. With the last heard touch
        // at frame 100, the third such failure makes deafFrames(400) return 300.
        ++m_untakenTouches;
        m_lastUntaken = press.mapped().button;
    }
}

void DeafnessWatch::onFrame(long frame)
{
    m_frame = frame;
    // Repeated on each held frame, so that deafness is measured from the end of the hold.
    if (holdsInputOnPurpose())
        heard();
}

void DeafnessWatch::heard()
{
    m_lastHeardFrame = m_frame;
    m_untakenTouches = 0;
}

DeafnessWatch::Look DeafnessWatch::look()
{
    const AppScene& app = *AppScene::instance;
    if (!app.isGameReady())
        return {};
    const MainMenu& menu = *MainMenu::instance;
    return {MenuManager::instance->getActiveMenus(),
            menu.areButtonsShown(),
            menu.isPlayStarted(),
            LevelScene::instance,
            ResultMenu::instance,
            app.getRunsStarted()};
}

bool DeafnessWatch::holdsInputOnPurpose()
{
    const AppScene& app = *AppScene::instance;
    // The order matters: the managers are not asked for anything until the game is ready.
    if (!app.isGameReady() || app.isLoading() || MenuManager::instance->pauseMenu->isCounting())
        return true;
    const MainMenu& menu = *MainMenu::instance;
    if (menu.getIsActive() && menu.isPlayStarted())
        return true;
    // A run takes its taps as jumps; once it has ended, its fall plays out before the result screen comes.
    const LevelScene* level = LevelScene::instance;
    // A paused level or a result screen is not excused, as both wait for their buttons.
    return level && !ResultMenu::instance && !level->paused;
}

/// Names the button whose picture is drawn topmost at the point, if any. Only what draws can cover: layers such as the
/// gesture recognisers span the screen and show nothing.
std::string DeafnessWatch::uncoveredButtonAt(Vec2 point)
{
    if (!AppScene::instance->isGameReady())
        return {};
    const std::vector<Node*> under = NodeSearch::showing(*AppScene::instance, [point](const Node& node) {
        const bool draws = dynamic_cast<const Sprite*>(&node) || dynamic_cast<const Label*>(&node) ||
                           dynamic_cast<const RichText*>(&node) || dynamic_cast<const ColorLayer*>(&node);
        // The point is converted to the node's own coordinates, so its rectangle starts at zero
        // wherever the node stands.
        const Size size = node.getContentSize();
        const Rect own{0, 0, size.width, size.height};
        return draws && !own.isEmpty() && own.contains(node.convertToNodeSpace(point));
    });
    if (under.empty())
        return {};
    // The topmost picture is usually a child of its button, so the search climbs through the
    // parents. A panel drawn over a button leads up to no MenuItem, and the touch is then not
    // expected to be taken.
    for (const Node* node = under.back(); node; node = node->getParent()) {
        if (const auto* item = dynamic_cast<const MenuItem*>(node)) {
            const auto* picture = dynamic_cast<const Sprite*>(item->getNormalImage());
            return picture ? std::string(picture->getFrameName()) : "an unnamed button";
        }
    }
    return {};
}

bool DeafnessWatch::isAnyButtonPressed()
{
    return std::ranges::any_of(NodeSearch::ofType<MenuItem>(*AppScene::instance),
                               [](const MenuItem* item) { return item->isPressed(); });
}
