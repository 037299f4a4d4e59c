/*
 * Builds the common nodes of the screens from small style structs. A factory makes its node and
 * hands it to place(), which applies anchor, scale, rotation, position, opacity and z in one go
 * through applyPlacement(). Label and button styles carry the same fields and are cut down to a
 * Placement first. The larger widgets are put together from the smaller ones, so a change to
 * placing reaches them all. The full-screen helpers read the size from GameUtils when they are
 * called and do not follow a later change.
 */
#include "display/gui/Widgets.h"

#include "display/FontManager.h"
#include "utils/GameUtils.h"

using namespace engine;

namespace widgets {

namespace {

constexpr std::string_view BLACK_FRAME = "black_rect.png";
constexpr std::string_view HINT_FRAME = "9slice black hint.png";
constexpr float SCREEN_MARGIN = 10.f;

// Works for any style with these field names. The values are passed by position, so their order
// must match the fields of Placement.
template <typename Style>
Placement placementOf(const Style& style)
{
    return {style.anchor, style.scale, style.rotation, style.position, style.opacity, style.z};
}

Label* styled(Label* label, const LabelStyle& style)
{
    label->setTextColor(style.color);
    label->setOutlineColor(style.outline);
    label->setKerning(style.kerning);
    label->setLineHeight(style.lineHeight);
    label->setMaxLineWidth(style.maxWidth);
    return place(label, placementOf(style));
}

// Has no pressed picture, so code that walks over both pictures of a button has to expect null.
MenuItem* blankButton(Size size, MenuItem::Callback action)
{
    Node* area = Node::create();
    area->setContentSize(size);
    return MenuItem::create(area, nullptr, std::move(action));
}

} // namespace

Vec2 onScreen(float x, float y)
{
    return {x * GameUtils::screenWidth, y * GameUtils::screenHeight};
}

void applyPlacement(Node& node, const Placement& placement)
{
    if (placement.anchor)
        node.setAnchorPoint(*placement.anchor);
    node.setScale(placement.scale.x, placement.scale.y);
    node.setRotation(placement.rotation);
    node.setPosition(placement.position);
    node.setOpacity(placement.opacity);
    node.setZOrder(placement.z);
}

void stretch(Node& node, Size size)
{
    const Size content = node.getContentSize();
    // An empty node keeps its scale, as there is nothing to divide by.
    if (content.width > 0.f && content.height > 0.f)
        node.setScale(size.width / content.width, size.height / content.height);
}

void limitWidth(Node& node, float width)
{
    const float present = node.getContentSize().width * node.getScaleX();
    // Both factors shrink by the same ratio. A node 400 wide at scale 0.5 takes up 200; with a
    // limit of 150 its scale becomes 0.5 * 150 / 200 = 0.375.
    if (present > width)
        node.setScale(node.getScaleX() * width / present, node.getScaleY() * width / present);
}

void coverScreen(Node& node)
{
    stretch(node, {GameUtils::screenWidth + 2.f * SCREEN_MARGIN, GameUtils::screenHeight + 2.f * SCREEN_MARGIN});
    node.setPosition(onScreen(0.5f, 0.5f));
}

Node* group(const Placement& placement)
{
    Node* node = Node::create();
    node->setCascadeOpacity(true);
    return place(node, placement);
}

Sprite* sprite(std::string_view frame, const Placement& placement)
{
    return place(Sprite::create(frame), placement);
}

TintSprite* tintSprite(std::string_view frame, const Placement& placement)
{
    return place(make<TintSprite>(frame), placement);
}

NineSlice* panel(std::string_view frame, Size size, const Placement& placement)
{
    return place(NineSlice::create(frame, size), placement);
}

Label* label(std::string_view text, const LabelStyle& style)
{
    return styled(Label::create(FontManager::getConfig(style.font, style.outlined), text, style.align), style);
}

Label* bitmapLabel(std::string_view fontFile, std::string_view text, const LabelStyle& style)
{
    return styled(Label::createWithBitmapFont(fontFile, text, style.align), style);
}

Node* hintBubble(std::string_view text, Size size, const LabelStyle& style, const Placement& placement)
{
    Node* bubble = group(placement);
    bubble->addChild(panel(HINT_FRAME, size));
    bubble->addChild(label(text, style));
    return bubble;
}

MenuItem* button(std::string_view frame, MenuItem::Callback action, const ButtonStyle& style)
{
    TintSprite* pressed = tintSprite(frame);
    pressed->setBrightness(style.pressed);
    return place(MenuItem::create(tintSprite(frame), pressed, std::move(action)), placementOf(style));
}

MenuItem* withCaption(MenuItem* button, std::string_view text, const LabelStyle& style)
{
    for (Node* picture : {button->getNormalImage(), button->getPressedImage()}) {
        if (!picture)
            continue;
        // Lets the caption fade along with the picture it is written on.
        picture->setCascadeOpacity(true);
        picture->addChild(label(text, style));
    }
    return button;
}

// The cast is unchecked, so the button must come from button(); the blank buttons here hold a
// plain Node instead.
TintSprite& normalPicture(const MenuItem& button)
{
    return static_cast<TintSprite&>(*button.getNormalImage());
}

void setButtonFrame(MenuItem& button, std::string_view frame)
{
    for (Node* picture : {button.getNormalImage(), button.getPressedImage()}) {
        if (auto* shown = dynamic_cast<Sprite*>(picture))
            shown->setSpriteFrame(frame);
    }
    // The touch area follows the new frame, which may differ in size from the old one.
    button.setContentSize(button.getNormalImage()->getContentSize());
}

MenuItem* invisibleButton(MenuItem::Callback action, const Placement& placement)
{
    // This sprite is made only to be measured and is never added to anything.
    return place(blankButton(Sprite::create(BLACK_FRAME)->getContentSize(), std::move(action)), placement);
}

Menu* menu(std::initializer_list<MenuItem*> items, Vec2 position, int z)
{
    return place(Menu::create(items), {.position = position, .z = z});
}

Sprite* dimmer(float opacity, int z)
{
    Sprite* sheet = sprite(BLACK_FRAME, {.opacity = opacity, .z = z});
    // Sets scale and position itself, so only opacity and z are taken from the placement above.
    coverScreen(*sheet);
    return sheet;
}

Menu* touchBlocker(MenuItem::Callback action, int z)
{
    // The size must not be zero, or stretch() would leave the item as it is. At 1 by 1 the scale
    // simply equals the size to cover.
    MenuItem* item = blankButton({1.f, 1.f}, std::move(action));
    coverScreen(*item);
    return menu({item}, {}, z);
}

} // namespace widgets
