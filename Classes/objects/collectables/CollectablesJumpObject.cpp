#include "objects/collectables/CollectablesJumpObject.h"

#include "AppScene.h"
#include "engine/scene/Sprite.h"
#include "objects/collectables/CollectableObject.h"

namespace {

constexpr float SCALE = 0.7f;
constexpr float HANG_TIME = 0.7f;

} // namespace

CollectablesJumpObject::CollectablesJumpObject(engine::Vec2 position) : JumpInfoObject(position, SCALE, HANG_TIME)
{
    m_sprite->addChild(engine::Sprite::create(CollectableObject::getItemIconName(AppScene::instance->getSeason())));
}
