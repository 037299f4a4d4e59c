#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"
#include "objects/GameObjectType.h"
#include "utils/IUpdatable.h"

#include <memory>
#include <vector>

class GameScene;
class SheepObject;
class vPolygon;
struct CollisionData;
struct SwipeGesture;

/// Something that lives in a scene's object list: a node moved as a point mass. Its scene owns it, updates it every
/// frame and deletes it, with its node, in the update after prepareToDestruction().
class GameObject : public IUpdatable {
public:
    /// The character of the run in progress.
    static inline SheepObject* sheep = nullptr;
    /// The id of the latest object.
    static inline int freeId = 0;

    /// Without a scene the object belongs to the running level, or else to the current full-screen menu.
    explicit GameObject(engine::Node* sprite = nullptr, GameScene* scene = nullptr);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    /// Gives the object its node. An object that has no position yet takes the node's.
    void init(engine::Node* sprite);
    virtual void init(engine::Node* sprite, std::unique_ptr<vPolygon> body);
    void update(float dt) override;

    // Motion, in the units of the sprite's parent and in seconds. After writing x or y, call syncSpritePosition().
    float x = 0.f;
    float y = 0.f;
    float vx = 0.f;
    float vy = 0.f;
    float ax = 0.f;
    float ay = 0.f;
    float gravity = 0.f;
    float gravityFactor = 1.f;
    float angularSpeed = 0.f; ///< Degrees, clockwise.
    float speedFactorX = 1.f; ///< The two factors scale the distance moved, not the velocity.
    float speedFactorY = 1.f;
    float speedCompensation = 0.f;
    engine::Vec2 spriteOffset;

    virtual void setPos(float newX, float newY);
    void setPos(engine::Vec2 position) { setPos(position.x, position.y); }
    [[nodiscard]] engine::Vec2 getPos() const { return {x, y}; }
    void shiftPos(float dx, float dy) { setPos(x + dx, y + dy); }
    virtual void syncSpritePosition();
    void setGravity(float value) { gravity = value; }
    void enableSpeedCompensation(float value) { speedCompensation = value; }
    [[nodiscard]] bool hasSpeedCompensation() const;
    void fullStop();

    [[nodiscard]] engine::Vec2 getScreenPos() const;
    [[nodiscard]] float getScreenX() const { return getScreenPos().x; }
    [[nodiscard]] float getScreenY() const { return getScreenPos().y; }
    /// In fractions of the screen.
    [[nodiscard]] float getScreenXFactor() const;
    [[nodiscard]] float getScreenYFactor() const;
    /// Where the latest update found the sprite; far off the screen before that.
    [[nodiscard]] engine::Vec2 getCachedScreenPos() const { return m_cachedScreenPos; }

    [[nodiscard]] int getId() const { return m_id; }
    [[nodiscard]] engine::Node* getSprite() const { return m_sprite.get(); }
    [[nodiscard]] virtual engine::Node* getAnimation() const { return m_sprite.get(); }
    [[nodiscard]] GameScene* getScene() const { return m_sceneAlive.expired() ? nullptr : m_scene; }
    /// Ends when the object is deleted.
    [[nodiscard]] const engine::Lifetime& lifetime() const { return m_lifetime; }

    /// Adds the kind, and files the object under it in its scene.
    void setObjectType(GameObjectType type, bool addToScene = true);
    /// The object stays filed in its scene.
    void removeObjectType(GameObjectType type) { m_types &= ~bitsOf(type); }
    [[nodiscard]] bool isType(GameObjectType type) const { return (m_types & bitsOf(type)) != 0; }

    /// Overrides call this last.
    virtual void prepareToDestruction() { m_markedForDestruction = true; }
    [[nodiscard]] bool isMarkedForDestruction() const { return m_markedForDestruction; }
    [[nodiscard]] virtual bool isInNormalState() const { return !m_markedForDestruction && m_normalState; }
    [[nodiscard]] virtual bool checkIfNeedToBeDestroyed() { return false; }
    /// Has `other` told through onObjectDestroy() when this object is deleted; with `mutual`, the other way round too.
    void addDestroyCallee(GameObject* other, bool mutual);
    /// `object` is being deleted: forget it.
    virtual void onObjectDestroy(GameObject* object);

    // Hooks that do nothing unless overridden.
    virtual void onTap(float /*tapX*/, float /*tapY*/) {}
    virtual void onSwipe(const SwipeGesture& /*swipe*/) {}
    virtual void onPlatformHit(GameObject* /*platform*/) {}
    [[nodiscard]] virtual bool canBeVisible(const engine::Node* /*node*/) const { return true; }
    [[nodiscard]] virtual float calcFrameDelay() const;

    // Bodies. The bounds are those of the first body, which must exist.
    void addBody(std::unique_ptr<vPolygon> body);
    void updateBody();
    [[nodiscard]] virtual vPolygon* getBody(unsigned index) const;
    virtual void onObjectHit(GameObject* other, const CollisionData& collision);
    [[nodiscard]] bool hasHitWith(const GameObject* other) const;
    [[nodiscard]] float getTop() const;
    [[nodiscard]] float getBottom() const;
    [[nodiscard]] float getLeft() const;
    [[nodiscard]] float getRight() const;
    [[nodiscard]] float getGlobalTop() const;
    [[nodiscard]] float getGlobalBottom() const;
    [[nodiscard]] float getGlobalLeft() const;
    [[nodiscard]] float getGlobalRight() const;
    [[nodiscard]] bool isOutOfLeftSide() const;

protected:
    engine::Ref<engine::Node> m_sprite;
    bool m_normalState = true;

private:
    struct DestroyCallee {
        GameObject* object;
        engine::Lifetime::Watch alive;
    };

    GameScene* m_scene;
    engine::Lifetime::Watch m_sceneAlive;
    int m_id = ++freeId;
    bool m_markedForDestruction = false;
    std::uint64_t m_types = 0;
    std::uint64_t m_filedTypes = 0;
    engine::Vec2 m_cachedScreenPos{-1e10f, -1e10f};
    std::vector<std::unique_ptr<vPolygon>> m_bodies;
    std::vector<const GameObject*> m_hits;
    std::vector<DestroyCallee> m_destroyCallees;
    engine::Lifetime m_lifetime;
};
