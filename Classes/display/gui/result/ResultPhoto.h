#pragma once

#include "engine/input/Menu.h"

#include <functional>

namespace engine {
class RenderTexture;
}

/// The framed snapshot of the death with its two share buttons. It drops into the middle of the screen with a flash,
/// and later moves into the top right corner.
class ResultPhoto final : public engine::Node {
public:
    /// Takes the picture. `score` is written on it when the death left none of its own.
    ResultPhoto(int score, engine::MenuItem::Callback onFacebook, engine::MenuItem::Callback onTwitter);

    void update(float dt) override;
    void moveIntoCorner(std::function<void()> onSetOff, std::function<void()> onArrived);

    /// The cropped capture, without frame or buttons.
    [[nodiscard]] const engine::RenderTexture& getPicture() const { return *m_picture; }

private:
    void dropIn();

    engine::RenderTexture* m_picture;
    engine::Node* m_flash = nullptr;
    engine::Vec2 m_place;
    float m_size = 1.f;
    float m_tilt = 0.f;
    float m_flashAlpha = 1.f;
};
