#include "objects/GameObject.h"

#include "LevelScene.h"
#include "display/gui/MenuManager.h"
#include "objects/physics/vPolygon.h"
#include "utils/GameUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr float EPSILON = 1e-5f;
constexpr float LEFT_LIMIT = -300.f;

GameScene* defaultScene()
{
    if (LevelScene::instance)
        return LevelScene::instance;
    return MenuManager::instance ? MenuManager::instance->getCurrentMenu() : nullptr;
}

/// Applies a node's scale and position, ignoring its anchor and rotation. Null changes nothing.
Vec2 placedBy(const Node* node, Vec2 point)
{
    return node ? Vec2{point.x * node->getScaleX(), point.y * node->getScaleY()} + node->getPosition() : point;
}

} // namespace

GameObject::GameObject(Node* sprite, GameScene* scene) : m_sprite(sprite), m_scene(scene ? scene : defaultScene())
{
    if (m_scene)
        m_sceneAlive = m_scene->lifetime().watch();
}

GameObject::~GameObject()
{
    if (GameScene* scene = getScene()) {
        for (std::uint64_t bits = m_filedTypes; bits != 0; bits &= bits - 1)
            scene->removeObjectFromMap(static_cast<GameObjectType>(bits & -bits), this);
    }
    for (const DestroyCallee& callee : std::exchange(m_destroyCallees, {})) {
        if (!callee.alive.expired())
            callee.object->onObjectDestroy(this);
    }
    GameUtils::destroySprite(m_sprite);
}

void GameObject::init(Node* sprite)
{
    init(sprite, nullptr);
}

void GameObject::init(Node* sprite, std::unique_ptr<vPolygon> body)
{
    m_sprite = sprite;
    if (body)
        addBody(std::move(body));

    const bool hasPosition = std::abs(x + y) > EPSILON;
    setPos(!sprite || hasPosition ? getPos() : sprite->getPosition());
}

void GameObject::update(float dt)
{
    if (m_sprite && m_sprite->getParent())
        m_cachedScreenPos = getScreenPos();

    vy += (gravity * gravityFactor + ay) * dt;
    vx += ax * dt;
    if (std::abs(vx) + std::abs(vy) > 1e-10f)
        setPos(x + vx * dt * speedFactorX, y + vy * dt * speedFactorY);

    if (m_sprite && std::abs(angularSpeed) > EPSILON)
        m_sprite->setRotation(m_sprite->getRotation() + angularSpeed * dt);
}

void GameObject::setPos(float newX, float newY)
{
    x = newX;
    y = newY;
    syncSpritePosition();
    updateBody();
}

void GameObject::syncSpritePosition()
{
    if (m_sprite)
        m_sprite->setPosition(getPos() + spriteOffset);
}

bool GameObject::hasSpeedCompensation() const
{
    return std::abs(speedCompensation) > EPSILON;
}

void GameObject::fullStop()
{
    vx = vy = ax = ay = 0.f;
    gravity = angularSpeed = speedCompensation = 0.f;
}

Vec2 GameObject::getScreenPos() const
{
    const GameScene* scene = getScene();
    const bool inLiveLevel = scene && scene == LevelScene::instance && !scene->isDestroying();
    if (!inLiveLevel)
        return m_sprite ? m_sprite->convertToWorldSpace({}) : getPos();
    if (!m_sprite)
        return placedBy(scene, getPos());

    const Vec2 position = m_sprite->getPosition();
    return {placedBy(m_sprite->getParent(), position).x, placedBy(scene, position).y};
}

float GameObject::getScreenXFactor() const
{
    return getScreenX() / GameUtils::screenWidth;
}

float GameObject::getScreenYFactor() const
{
    return getScreenY() / GameUtils::screenHeight;
}

void GameObject::setObjectType(GameObjectType type, bool addToScene)
{
    m_types |= bitsOf(type);
    if (GameScene* scene = getScene(); scene && addToScene) {
        m_filedTypes |= bitsOf(type);
        scene->addObjectToMap(type, this);
    }
}

void GameObject::addDestroyCallee(GameObject* other, bool mutual)
{
    m_destroyCallees.push_back({other, other->lifetime().watch()});
    if (mutual)
        other->addDestroyCallee(this, false);
}

void GameObject::onObjectDestroy(GameObject* object)
{
    std::erase_if(m_destroyCallees, [object](const DestroyCallee& callee) { return callee.object == object; });
}

float GameObject::calcFrameDelay() const
{
    return 1.f / GameUtils::DESIGN_FPS;
}

void GameObject::addBody(std::unique_ptr<vPolygon> body)
{
    m_bodies.push_back(std::move(body));
}

void GameObject::updateBody()
{
    for (const auto& body : m_bodies)
        body->update(x, y);
}

vPolygon* GameObject::getBody(unsigned index) const
{
    return index < m_bodies.size() ? m_bodies[index].get() : nullptr;
}

void GameObject::onObjectHit(GameObject* other, const CollisionData& /*collision*/)
{
    if (!hasHitWith(other))
        m_hits.push_back(other);
}

bool GameObject::hasHitWith(const GameObject* other) const
{
    return GameUtils::indexOf(m_hits, other) >= 0;
}

float GameObject::getTop() const
{
    return m_bodies.at(0)->getBounds().maxY;
}

float GameObject::getBottom() const
{
    return m_bodies.at(0)->getBounds().minY;
}

float GameObject::getLeft() const
{
    return m_bodies.at(0)->getBounds().minX;
}

float GameObject::getRight() const
{
    return m_bodies.at(0)->getBounds().maxX;
}

float GameObject::getGlobalTop() const
{
    return placedBy(m_sprite->getParent(), {0.f, getTop()}).y;
}

float GameObject::getGlobalBottom() const
{
    return placedBy(m_sprite->getParent(), {0.f, getBottom()}).y;
}

float GameObject::getGlobalLeft() const
{
    return placedBy(m_sprite->getParent(), {getLeft(), 0.f}).x;
}

float GameObject::getGlobalRight() const
{
    return placedBy(LevelScene::instance, {getRight(), 0.f}).x;
}

bool GameObject::isOutOfLeftSide() const
{
    return getGlobalRight() < LEFT_LIMIT;
}
