#pragma once

#include "objects/GameObject.h"
#include "objects/rocks/Sway.h"

#include <vector>

/// Something that falls along with the character, and so seems to float: a loose stone, or a part that the
/// character has lost.
class SmallRock : public GameObject {
public:
    static constexpr GameObjectType TYPE = GameObjectType::SmallRock;

    /// Fades out every one in the level.
    static void hideAll();

    /// Without a part it is a stone. A part floats away from its own position.
    explicit SmallRock(engine::Node* part = nullptr);

    void update(float dt) override;
    /// Fades out and goes.
    void hide();

private:
    void becomeStone();
    void becomePart(engine::Node* part);
    [[nodiscard]] float getScreenPlace() const;

    engine::Vec2 m_base;
    std::vector<Sway> m_sways;
    float m_alpha = 1;
    bool m_hiding = false;
};
