#pragma once

#include "display/TintSprite.h"
#include "engine/input/Menu.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"

#include <optional>
#include <string_view>

/// The small things that every screen is built from. Each function makes a node that is ready to be added, z-order
/// included, and never returns null:
///
///     m_title = addChild(widgets::label("Pause", {.font = 3, .outlined = true, .position = {0, 90}, .z = 10}));
///     addChild(widgets::menu({widgets::button("button yes.png", [this] { close(); }, {.scale = 0.8f})}));
///
/// Every description ends with the same fields in the same order: anchor, scale, rotation, position, opacity, z.
namespace widgets {

/// The dark plum of the art's outlines, which many outlined texts take too.
inline constexpr engine::Color PLUM{43, 27, 46};

/// One factor for both axes, or one for each.
struct Scale {
    constexpr Scale(float both = 1.f) : x(both), y(both) {}
    constexpr Scale(float x, float y) : x(x), y(y) {}

    float x;
    float y;
};

struct Placement {
    std::optional<engine::Vec2> anchor; ///< By default the node's own.
    Scale scale;
    float rotation = 0.f;
    engine::Vec2 position;
    float opacity = 255.f;
    int z = 0;
};

struct LabelStyle {
    int font = 1; ///< The size index: 0 to 3 for 40, 60, 75 and 95 points.
    bool outlined = false;
    engine::Color color = engine::Color::WHITE;
    engine::Color outline = engine::Color::BLACK;
    float kerning = 0.f;
    float lineHeight = 0.f; ///< 0 is the font's own.
    float maxWidth = 0.f;   ///< 0 never wraps.
    engine::TextAlign align = engine::TextAlign::Center;

    std::optional<engine::Vec2> anchor;
    Scale scale;
    float rotation = 0.f;
    engine::Vec2 position;
    float opacity = 255.f;
    int z = 0;
};

struct ButtonStyle {
    float pressed = -0.3f; ///< The brightness of the pressed picture: below 0 darker, above 0 brighter.

    std::optional<engine::Vec2> anchor;
    Scale scale;
    float rotation = 0.f;
    engine::Vec2 position;
    float opacity = 255.f;
    int z = 0;
};

/// The point at these fractions of the screen's width and height.
[[nodiscard]] engine::Vec2 onScreen(float x, float y);

void applyPlacement(engine::Node& node, const Placement& placement);

/// Places any node and returns it.
template <std::derived_from<engine::Node> T>
T* place(T* node, const Placement& placement)
{
    applyPlacement(*node, placement);
    return node;
}

/// Scales a node so that its content covers exactly this size.
void stretch(engine::Node& node, engine::Size size);
/// Scales a node down, keeping its proportions, if it is wider than this in its parent.
void limitWidth(engine::Node& node, float width);
/// Centres a node on the screen and stretches it to reach 10 units past every edge.
void coverScreen(engine::Node& node);

/// An empty node whose opacity reaches its children.
[[nodiscard]] engine::Node* group(const Placement& placement = {});
[[nodiscard]] engine::Sprite* sprite(std::string_view frame, const Placement& placement = {});
[[nodiscard]] TintSprite* tintSprite(std::string_view frame, const Placement& placement = {});
[[nodiscard]] engine::NineSlice* panel(std::string_view frame, engine::Size size, const Placement& placement = {});

/// A dark hint panel of this size with a text on it, in a group whose opacity reaches both.
[[nodiscard]] engine::Node* hintBubble(std::string_view text, engine::Size size, const LabelStyle& style = {},
                                       const Placement& placement = {});

/// Text in the game's font.
[[nodiscard]] engine::Label* label(std::string_view text, const LabelStyle& style = {});
/// Text in a bitmap font; the style's font and outline do not apply.
[[nodiscard]] engine::Label* bitmapLabel(std::string_view fontFile, std::string_view text,
                                         const LabelStyle& style = {});

/// A button whose two pictures are TintSprites of one frame. It works inside a menu.
[[nodiscard]] engine::MenuItem* button(std::string_view frame, engine::MenuItem::Callback action,
                                       const ButtonStyle& style = {});
/// Writes on both pictures of a button, from their bottom-left corner, and returns the button.
engine::MenuItem* withCaption(engine::MenuItem* button, std::string_view text, const LabelStyle& style);
/// The picture of a button made by button() while it is not pressed, for tinting.
[[nodiscard]] TintSprite& normalPicture(const engine::MenuItem& button);
/// Shows another frame on both pictures of a button made by button().
void setButtonFrame(engine::MenuItem& button, std::string_view frame);
/// An unseen button, as large as "black_rect.png" at the placement's scale. Without an action it only blocks touches.
[[nodiscard]] engine::MenuItem* invisibleButton(engine::MenuItem::Callback action, const Placement& placement = {});

/// Unlike a plain engine menu it starts at (0, 0), not at the centre of the screen.
[[nodiscard]] engine::Menu* menu(std::initializer_list<engine::MenuItem*> items, engine::Vec2 position = {}, int z = 0);

/// A black sheet over the whole screen, for a parent whose origin is the screen's.
[[nodiscard]] engine::Sprite* dimmer(float opacity = 255.f, int z = 0);
/// Takes every touch on the screen from what is drawn below it, while it is visible. The action may be empty.
[[nodiscard]] engine::Menu* touchBlocker(engine::MenuItem::Callback action = {}, int z = 0);

} // namespace widgets
