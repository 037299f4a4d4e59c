/*
 * Checks how touches and keys travel through a scene and how menus turn touches into button
 * presses. Listeners and buttons append their letters to one shared string, so its contents give
 * the order of delivery. drag() sends a whole touch and empties the string, while tests that need
 * to change the scene in mid-touch send the began, moved and ended calls themselves. A string that
 * is not taken out carries over into the next comparison.
 */
#include "tests/engine/EngineFixture.h"

#include "engine/input/Input.h"
#include "engine/input/Menu.h"

namespace engine {
namespace {

class Touches : public EngineFixture {
protected:
    /// Notes its name when a touch begins, and adds '~' for a move and '.' for the end.
    Node* listener(char name, bool claims, bool swallows = false)
    {
        // Nothing but the release pool holds the new node yet, so the caller must add it to a
        // parent or keep a Ref before the next step().
        Node* node = Node::create();
        node->setTouchListener({[=, this](const Touch&, Event&) {
                                    heard += name;
                                    return claims;
                                },
                                [=, this](const Touch&, Event&) {
                                    heard += {name, '~'};
                                },
                                [=, this](const Touch&, Event&) {
                                    heard += {name, '.'};
                                },
                                swallows});
        node->setKeyListener([=, this](Key, Event&) { heard += name; });
        return node;
    }

    MenuItem* button(char name, Vec2 position)
    {
        MenuItem* item = MenuItem::create(block(RED, {}), block(GREEN, {}), [=, this] { heard += name; });
        item->setPosition(position);
        return item;
    }

    std::string drag(Vec2 from, Vec2 to)
    {
        input().touchBegan(0, from);
        input().touchMoved(0, to);
        input().touchEnded(0, to);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(Touches, GoFromTheTopDownUntilSwallowedAndStayWithTheirClaimants)
{
    // From the top down the order is a, then b (1 above its parent), c, d (-1, behind it) and x at
    // -9. The swallowing b does not claim and so stops nothing; d does both, which hides the touch
    // from x. Keys are not swallowed and reach x too.
    scene->addChild(listener('x', true), -9);
    Node* parent = scene->addChild(listener('c', true));
    parent->addChild(listener('d', true, true), -1);
    parent->addChild(listener('b', false, true), 1);
    scene->addChild(listener('a', true));
    const Ref<Node> outside = listener('o', true);

    EXPECT_EQ(drag({}, {}), "abcd"
                            "a~c~d~"
                            "a.c.d.");
    input().keyReleased(Key::Back);
    EXPECT_EQ(heard, "abcdx");
}

TEST_F(Touches, AreCancelledByTheBackgroundAndSkipListenersThatLeft)
{
    scene->addChild(listener('a', true));
    Node* leaving = scene->addChild(listener('b', true));
    // Empties the release pool, so that removing b below destroys it while it still has a claim on
    // the touch. The background then ends the touch for a, and the real end is no longer heard.
    step();
    input().touchBegan(3, {});
    leaving->removeFromParent();
    host->enterBackground();
    input().touchEnded(3, {});
    EXPECT_EQ(heard, "baa.");
}

TEST_F(Touches, AMenuFiresTheItemOnWhichTheTouchEnds)
{
    scene->addChild(listener('x', false));
    Node* holder = scene->addChild(Node::create());
    MenuItem* left = button('l', {-50, 0});
    holder->addChild(Menu::create({left, button('r', {50, 0})}));

    input().touchBegan(0, {50, 100});
    EXPECT_THAT(pixelAt(50, 100), LooksLike(GREEN));
    input().touchEnded(0, {50, 100});
    EXPECT_THAT(pixelAt(50, 100), LooksLike(RED));
    EXPECT_EQ(std::exchange(heard, {}), "l");

    // The menu's centre is at (100, 100), which puts the items at x = 50 and x = 150. A touch that
    // begins on an item belongs to the menu even if it ends in the gap; one that begins in the gap
    // passes to x and cannot press an item later.
    EXPECT_EQ(drag({50, 100}, {150, 100}), "r");
    EXPECT_EQ(drag({50, 100}, {100, 100}), "");
    EXPECT_EQ(drag({100, 100}, {50, 100}), "x");
    left->setEnabled(false);
    EXPECT_EQ(drag({50, 100}, {50, 100}), "x");
    holder->setVisible(false);
    EXPECT_EQ(drag({150, 100}, {150, 100}), "x");
}

TEST_F(Touches, AFingerThatStaysPutFiresTheItemItPressedWhereverItMoved)
{
    scene->addChild(listener('x', false));
    MenuItem* sliding = button('s', {0, 0});
    MenuItem* switchedOff = button('o', {0, 200});
    scene->addChild(Menu::create({sliding, switchedOff}));

    for (MenuItem* item : {sliding, switchedOff}) {
        const Vec2 press = item->convertToWorldSpace({20, 20});
        input().touchBegan(0, press);
        // The item slides 70 away while the finger moves by 5, leaving the finger at 20 + 5 - 70 =
        // -45 in the item's own space. The press still counts, unless the item has been disabled
        // in the meantime.
        item->setPosition(item->getPosition() + Vec2{70, 0});
        input().touchMoved(0, press + Vec2{5, 5});
        if (item == switchedOff)
            item->setEnabled(false);
        input().touchEnded(0, press + Vec2{5, 5});
    }
    EXPECT_EQ(std::exchange(heard, {}), "s");

    // One that wanders is judged by where it lifts.
    const Vec2 onSliding = sliding->convertToWorldSpace({20, 20});
    EXPECT_EQ(drag(onSliding, onSliding - Vec2{100, 0}), "");
}

TEST_F(Touches, AMenuSurvivesLeavingTheSceneInMidPressAndInItsOwnCallback)
{
    MenuItem* item = button('a', {});
    Ref<Menu> menu = scene->addChild(Menu::create({item}));
    step();
    input().touchBegan(0, {100, 100});
    menu->removeFromParent();
    input().touchEnded(0, {100, 100});
    scene->addChild(menu.get());
    menu.reset();

    item->setCallback([this] {
        // The scene holds the last reference to the menu here, so the item must outlive its
        // removal until this callback returns; the next statement still uses the captured pointer.
        scene->removeAllChildren();
        heard += "gone";
    });
    EXPECT_EQ(drag({100, 100}, {100, 100}), "gone");
}

} // namespace
} // namespace engine
