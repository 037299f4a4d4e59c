#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Sprite;
}

/// A person's picture in a thin frame, centred on the node. It shows a placeholder until the picture is there, which
/// for a download may be at any time or never; its owner calls update() to have it look.
class Avatar : public engine::Node {
public:
    static constexpr const char* SMALL_PLACEHOLDER = "facebook_undefined.png";
    static constexpr const char* LARGE_PLACEHOLDER = "facebook_undefined_large.png";

    Avatar(const char* placeholder, float width);

    /// `source` is the name of a sprite frame or the path of a file; an empty one keeps the placeholder.
    void showPicture(std::string source) { showPicture(std::move(source), m_placeholderWidth); }
    void showPicture(std::string source, float width);
    void update(float dt) override;

private:
    [[nodiscard]] bool loadPicture();
    void fitTo(float width);

    const char* m_placeholder;
    float m_placeholderWidth;
    engine::Sprite* m_picture;
    engine::Sprite* m_frame;
    std::string m_awaitedSource;
    float m_pictureWidth = 0.f;
};
