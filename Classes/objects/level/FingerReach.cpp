#include "objects/level/FingerReach.h"

#include "LevelScene.h"
#include "display/gestures/SpeedGestureRecognizer.h"
#include "engine/core/Log.h"
#include "objects/Collectable.h"
#include "utils/GameUtils.h"

#include <algorithm>

using namespace engine;

namespace {

/// A Collectable as the finger sees it, in screen space.
struct Target {
    GameObject& object;
    Collectable& collectable;
    Vec2 catchPoint;
    float reach;
};

std::vector<Target> findTargets(const LevelScene& level)
{
    std::vector<Target> targets;
    for (GameObject* object : level.getObjectsByType(GameObjectType::Collectable)) {
        if (object->isMarkedForDestruction())
            continue;
        auto& collectable = dynamic_cast<Collectable&>(*object);
        const Vec2 point = object->getPos() + collectable.catchOffset;
        const Node* parent = object->getSprite()->getParent();
        targets.push_back({*object, collectable,
                           !parent || parent == &level ? GameUtils::gameLocalToGlobal(point) : point,
                           collectable.collectRadius() + SpeedGestureRecognizer::instance->getCollectRadius()});
    }
    return targets;
}

/// Both the finger and the object have moved since the last frame, so their paths are compared.
float distanceBetweenPaths(Vec2 fingerFrom, Vec2 fingerTo, Vec2 objectFrom, Vec2 objectTo)
{
    using GameUtils::distanceToLine;
    return std::min({distanceToLine(objectTo, fingerFrom, fingerTo), distanceToLine(objectFrom, fingerFrom, fingerTo),
                     distanceToLine(fingerTo, objectFrom, objectTo), distanceToLine(fingerFrom, objectFrom, objectTo)});
}

} // namespace

void FingerReach::offerTap(const LevelScene& level, Vec2 location)
{
    const CollectData tap{.swipe = true, .tap = true, .gestureId = SpeedGestureRecognizer::instance->getGestureId()};
    for (const Target& target : findTargets(level)) {
        if (target.catchPoint.distanceTo(location) < target.reach)
            target.collectable.collect(tap);
    }
}

void FingerReach::offerDrag(const LevelScene& level, const CollectData& sample)
{
    const SpeedGestureRecognizer& finger = *SpeedGestureRecognizer::instance;
    for (const Target& target : findTargets(level)) {
        const float distance = distanceBetweenPaths(finger.getPreviousLocation(), finger.getCurrentLocation(),
                                                    target.object.getCachedScreenPos(), target.catchPoint);
        if (distance < target.reach)
            target.collectable.collect(sample);
        else
            check(!target.object.isType(GameObjectType::Sheep));
    }
}
