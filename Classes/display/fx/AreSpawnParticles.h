#pragma once

#include "objects/GameObject.h"
#include "utils/MinMaxData.h"

#include <deque>
#include <string>
#include <vector>

class AnimatedNode;

/// Sheds short sparkle animations from a circle around another object. It outlives that object until its last
/// sparkle has played, and reuses the sparkles.
class AreSpawnParticles : public GameObject {
public:
    struct Style {
        std::string animation;
        float radius = 0;
        MinMaxData interval; ///< Seconds between sparkles; above 0.
        MinMaxData scale;
        MinMaxData depth;
        float verticalAcceleration = 0;
        bool followTarget = true; ///< Otherwise the circle lies around the parent's origin.
    };

    AreSpawnParticles(Style style, GameObject* target, engine::Node* parent);
    ~AreSpawnParticles() override;

    void update(float dt) override;
    void onObjectDestroy(GameObject* object) override;

private:
    struct AreaParticleData {
        engine::Ref<AnimatedNode> sparkle;
        float verticalSpeed = 0;
    };

    void addAnimationsToPool();
    void spawnSparkle();
    void moveSparkles(float dt);

    Style m_style;
    GameObject* m_target;
    engine::Node* m_parent;
    float m_spawnTimer = 0.00001f;
    std::vector<AreaParticleData> m_active;
    std::deque<engine::Ref<AnimatedNode>> m_pool;
};
