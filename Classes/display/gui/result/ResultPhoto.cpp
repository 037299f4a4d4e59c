#include "display/gui/result/ResultPhoto.h"

#include "display/gui/Widgets.h"
#include "display/gui/result/DeathPicture.h"
#include "display/gui/result/ResultRules.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "tween/Animate.h"
#include "utils/GameUtils.h"

#include <limits>

using namespace engine;

namespace {

constexpr float DROP_HEIGHT = 200.f;
constexpr float DROP_START_SCALE = 1.2f;
constexpr Vec2 SHARE_MENU_POSITION{-115, -310};
// The blocker's place is given in a menu left where a new one stands, in the middle of a 640 x 960 screen, which puts
// it just above the photo's middle. It keeps there on any screen, so that the same taps on the photo count as a skip.
constexpr Vec2 BLOCKER_POSITION{-320, -440};
constexpr Vec2 BLOCKER_MENU_POSITION{320, 480};
// Both keep to the left, because the photo's right edge leaves the screen in the corner.
constexpr Vec2 FACEBOOK_POSITION{-40, 12};
constexpr Vec2 TWITTER_POSITION{146, 12};

Size screenSize()
{
    return {GameUtils::screenWidth, GameUtils::screenHeight};
}

} // namespace

ResultPhoto::ResultPhoto(int score, MenuItem::Callback onFacebook, MenuItem::Callback onTwitter)
    : m_picture(addChild(takeDeathPicture(score), -100'000))
{
    const Size half = m_picture->getContentSize() / 2;
    DrawNode* flash = addChild(DrawNode::create());
    flash->drawSolidRect({-half.width, -half.height}, {half.width, half.height});
    m_flash = flash;

    addChild(widgets::sprite("photo.png", {.scale = 1.81f, .position = {0, -31}}));
    // A tap on the photo is no tap beside the revive offer, which would skip it.
    addChild(widgets::menu({widgets::invisibleButton({}, {.scale = 13.f, .position = BLOCKER_POSITION})},
                           BLOCKER_MENU_POSITION));
    addChild(
        widgets::menu({widgets::button("share facebook.png", std::move(onFacebook), {.position = FACEBOOK_POSITION}),
                       widgets::button("share twitter.png", std::move(onTwitter), {.position = TWITTER_POSITION})},
                      SHARE_MENU_POSITION, std::numeric_limits<int>::max()));
    dropIn();
}

void ResultPhoto::dropIn()
{
    const PanelPlace rest = ResultRules::photoAtRest(screenSize());
    m_place = rest.position + Vec2{0, DROP_HEIGHT * rest.scale};
    m_size = DROP_START_SCALE * rest.scale;
    animate(this, 200, Ease::QuartIn).to(m_place.y, rest.position.y).to(m_size, rest.scale);
    animate(m_flash, 320, Ease::QuartIn).to(m_flashAlpha, 0.f);
}

void ResultPhoto::moveIntoCorner(std::function<void()> onSetOff, std::function<void()> onArrived)
{
    const PanelPlace corner = ResultRules::photoInCorner(screenSize());
    tweener().killTweensOf(this);
    animate(this, 900, Ease::QuartInOut)
        .to(m_place.x, corner.position.x)
        .to(m_place.y, corner.position.y)
        .to(m_size, corner.scale)
        .to(m_tilt, -11.f)
        .after(10)
        .inRealTime()
        .onDelayEnd(std::move(onSetOff))
        .then(std::move(onArrived));
}

void ResultPhoto::update(float /*dt*/)
{
    setPosition(m_place);
    setScale(m_size);
    setRotation(m_tilt);
    m_flash->setOpacity(m_flashAlpha * 255);
    m_flash->setVisible(m_flashAlpha > 0);
}
