#pragma once

#include "objects/GameObject.h"
#include "utils/BezierData.h"

#include <functional>
#include <string>

/// A coin, or on the achievements screen a crystal, that flies along a curve from one node to another and
/// credits its value where it lands.
class MovingCoin : public GameObject {
public:
    static constexpr GameObjectType TYPE = GameObjectType::MovingCoin;
    /// The result screen owns and steps its coins itself; all others are added to a scene.
    static constexpr const char* RESULT_TAG = "result";
    static constexpr const char* CHEST_TAG = "spin menu";

    /// It starts from the centre of `from`, or without that node from the given point, once `delay` seconds have
    /// passed. It is drawn in `parent`, by default the root scene. `last` marks the end of a batch.
    MovingCoin(std::string tag, engine::Node* from, engine::Node* to, float startX, float startY, int value,
               float delay, engine::Node* parent, bool last);

    void update(float dt) override;
    /// Lands at once.
    void fastEndMovement();
    [[nodiscard]] bool isDone() const { return m_done; }

    /// Told the coin's value when it sets off.
    std::function<void(int)> onStart;

private:
    [[nodiscard]] bool isResultCoin() const { return m_tag == RESULT_TAG; }
    [[nodiscard]] bool isCrystal() const;
    [[nodiscard]] engine::Vec2 findStart(bool arc) const;
    void move();
    void planPath(bool arc);
    void doAction();
    void landInLevelBar() const;

    std::string m_tag;
    engine::Ref<engine::Node> m_from;
    engine::Ref<engine::Node> m_to;
    engine::Vec2 m_start;
    int m_value;
    float m_delay;
    bool m_last;
    bool m_started = false;
    bool m_done = false;
    BezierData m_path;
    float m_alpha = 1;
    float m_scale = 0.65f;
};
