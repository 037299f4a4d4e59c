/*
 * Builds a red-outlined "Buy" button with a crystal price on both of its pictures, and keeps the
 * price nodes so that setPrice() can rewrite them together.
 */
#include "display/gui/PriceButton.h"

#include "display/gui/AlignedIconText.h"
#include "display/gui/Widgets.h"

using namespace engine;

PriceButton* PriceButton::create(MenuItem::Callback action)
{
    return make<PriceButton>(std::move(action));
}

PriceButton::PriceButton(MenuItem::Callback action)
{
    MenuItem* button = widgets::button("button buy potion.png", std::move(action), {.pressed = -0.35f});
    const Size size = button->getContentSize();
    const Color outline{168, 0, 0};
    widgets::withCaption(
        button, "Buy",
        {.outlined = true, .outline = outline, .scale = 0.85f, .position = {size.width / 2, size.height * 0.71f}});

    // The button has one picture for its normal state and one for its pressed state, so each
    // carries its own price node. The text starts empty, so a price shows only after setPrice().
    for (Node* picture : {button->getNormalImage(), button->getPressedImage()}) {
        auto* price = AlignedIconText::create(
            widgets::sprite("crystall_sprite.png", {.scale = 0.6f}),
            widgets::label("", {.outlined = true, .outline = outline, .scale = 0.75f}), TextAlign::Center);
        price->setPosition(size.width / 2, size.height * 0.33f);
        m_prices.push_back(picture->addChild(price));
    }
    addChild(widgets::menu({button}));
}

void PriceButton::setPrice(int crystals)
{
    for (AlignedIconText* price : m_prices)
        price->setText(std::to_string(crystals));
}
