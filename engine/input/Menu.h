#pragma once

#include "engine/scene/Layer.h"

#include <initializer_list>

namespace engine {

/// A button: one picture at rest and another while it is pressed. It is anchored at its centre and as large as
/// the resting picture; both pictures sit at its bottom-left corner. It works as a child of a Menu.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    [[nodiscard]] static MenuItem* create(Node* normal, Node* pressed, Callback callback = {})
    {
        return make<MenuItem>(normal, pressed, std::move(callback));
    }
    /// Without a pressed picture the resting one stays.
    MenuItem(Node* normal, Node* pressed, Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

    void setNormalImage(Node* image);
    void setPressedImage(Node* image);
    [[nodiscard]] Node* getNormalImage() const { return m_normal; }
    [[nodiscard]] Node* getPressedImage() const { return m_pressedImage; }

    void setPressed(bool pressed);
    [[nodiscard]] bool isPressed() const { return m_pressed; }
    /// Runs the callback, if the item is enabled.
    void activate();

private:
    void replaceImage(Node*& slot, Node* image);

    Node* m_normal = nullptr;
    Node* m_pressedImage = nullptr;
    Callback m_callback;
    bool m_enabled = true;
    bool m_pressed = false;
};

/// Gives its MenuItem children their touches. It swallows a touch that begins on a visible, enabled item while
/// all its ancestors are visible, and fires the item on which that touch ends; a touch that has stayed where it began
/// fires the item that it pressed, wherever that item has moved to meanwhile. Where items overlap, the first in
/// drawing order wins. A new menu has its corner, from which items are placed, at the centre of the screen.
class Menu : public Layer {
public:
    [[nodiscard]] static Menu* create(std::initializer_list<MenuItem*> items = {}) { return make<Menu>(items); }
    explicit Menu(std::initializer_list<MenuItem*> items = {});

    void setEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }

protected:
    void onExit() override;

private:
    bool beginPress(const Touch& touch);
    void follow(const Touch& touch);
    void endPress(const Touch& touch);
    void press(MenuItem* item);
    [[nodiscard]] MenuItem* itemAt(Vec2 location) const;

    Ref<MenuItem> m_pressedItem;
    bool m_enabled = true;
    bool m_tracking = false;
};

} // namespace engine
