#include "engine/input/Menu.h"

namespace engine {

namespace {

/// A finger that has kept within this distance of where it came down has stayed put, as for a tap.
constexpr float STILL_FINGER = 20.f;

bool hasStayedPut(const Touch& touch)
{
    return touch.location.distanceTo(touch.startLocation) <= STILL_FINGER;
}

} // namespace

MenuItem::MenuItem(Node* normal, Node* pressed, Callback callback) : m_callback(std::move(callback))
{
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
    setCascadeColor(true);
    setNormalImage(normal);
    setPressedImage(pressed);
}

void MenuItem::setNormalImage(Node* image)
{
    replaceImage(m_normal, image);
    setContentSize(image ? image->getContentSize() : Size{});
}

void MenuItem::setPressedImage(Node* image)
{
    replaceImage(m_pressedImage, image);
}

void MenuItem::replaceImage(Node*& slot, Node* image)
{
    if (slot == image)
        return;
    removeChild(std::exchange(slot, image));
    if (image) {
        image->setAnchorPoint({0, 0});
        addChild(image, -1); // Under any caption, whenever that was added.
    }
    setPressed(m_pressed);
}

void MenuItem::setPressed(bool pressed)
{
    m_pressed = pressed;
    if (m_normal)
        m_normal->setVisible(!pressed || !m_pressedImage);
    if (m_pressedImage)
        m_pressedImage->setVisible(pressed);
}

void MenuItem::activate()
{
    // A copy, because the callback may replace itself or remove the item.
    if (const Callback callback = m_callback; m_enabled && callback)
        callback();
}

Menu::Menu(std::initializer_list<MenuItem*> items)
{
    setPosition(getContentSize().width / 2, getContentSize().height / 2);
    setCascadeOpacity(true);
    setCascadeColor(true);
    for (MenuItem* item : items)
        addChild(item);

    setTouchListener({.onBegan = [this](const Touch& touch, Event&) { return beginPress(touch); },
                      .onMoved = [this](const Touch& touch, Event&) { follow(touch); },
                      .onEnded = [this](const Touch& touch, Event&) { endPress(touch); },
                      .swallows = true});
}

void Menu::onExit()
{
    press(nullptr);
    m_tracking = false;
}

bool Menu::beginPress(const Touch& touch)
{
    if (m_tracking || !m_enabled || !isVisibleInTree())
        return false;
    MenuItem* item = itemAt(touch.location);
    m_tracking = item != nullptr;
    press(item);
    return m_tracking;
}

/// A button that slides, pulses or sways under a finger that stays put keeps its press; a finger that wanders presses
/// whatever lies under it.
void Menu::follow(const Touch& touch)
{
    if (!hasStayedPut(touch))
        press(itemAt(touch.location));
}

void Menu::endPress(const Touch& touch)
{
    const Ref<MenuItem> pressed = m_pressedItem;
    press(nullptr);
    // The menu may have been hidden or switched off while the finger was down.
    if (!std::exchange(m_tracking, false) || !m_enabled || !isVisibleInTree())
        return;
    const Ref<MenuItem> item =
        pressed && pressed->isVisible() && hasStayedPut(touch) ? pressed : itemAt(touch.location);
    if (item)
        item->activate();
}

void Menu::press(MenuItem* item)
{
    if (m_pressedItem)
        m_pressedItem->setPressed(false);
    m_pressedItem = m_tracking ? item : nullptr;
    if (m_pressedItem)
        m_pressedItem->setPressed(true);
}

MenuItem* Menu::itemAt(Vec2 location) const
{
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        const Size size = item->getContentSize();
        if (Rect{0, 0, size.width, size.height}.contains(item->convertToNodeSpace(location)))
            return item;
    }
    return nullptr;
}

} // namespace engine
