/*
 * Runs game objects in a bare scene and checks how they move, when they join and leave, and which
 * scene they belong to. Most tests call the stage's update() themselves, so they know exactly how
 * many updates have passed. Probe, a game object that records what happens to it, can also run a
 * function from inside an update, which is how objects are added while the stage is going through
 * them.
 */
#include "objects/GameObject.h"

#include "AppScene.h"
#include "LevelScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/gui/MenuManager.h"
#include "objects/SinglePlayDisplayObject.h"
#include "support/GameFixture.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Stage : GameScene {
    Stage() : GameScene("Stage", 7) {}
    void onBackPress(Key /*key*/) override {} // It is never shown.
};

/// Counts its updates, and remembers who it was told is going.
struct Probe : GameObject {
    using GameObject::GameObject;

    void update(float dt) override
    {
        GameObject::update(dt);
        ++updates;
        // The function is taken out before it runs, so it runs once and may set another for the
        // next update.
        if (onUpdate)
            std::exchange(onUpdate, {})();
    }
    void onObjectDestroy(GameObject* object) override
    {
        GameObject::onObjectDestroy(object);
        // The id is kept and not the pointer, since the object is about to go.
        departed.push_back(object->getId());
    }

    int updates = 0;
    std::function<void()> onUpdate;
    std::vector<int> departed;
};

class GameObjectTest : public QuickGameFixture {
protected:
    void SetUp() override
    {
        // AppScene::instance is needed on the next line, so the game has to be started first.
        boot();
        stage = AppScene::instance->addChild(make<Stage>());
    }
    Probe* addProbe() { return stage->createObject<Probe>(stage->addChild(Node::create()), stage); }

    Stage* stage = nullptr;
};

TEST_F(GameObjectTest, MovesAsAPointMassAndCarriesItsSprite)
{
    Probe* probe = addProbe();
    probe->getSprite()->setPosition(50, 60);
    probe->init(probe->getSprite());
    probe->spriteOffset = {1, 2};
    probe->vx = 10;
    probe->speedFactorX = 2;
    probe->setGravity(-100);
    probe->gravityFactor = 0.5f;
    probe->angularSpeed = 90;

    stage->update(0.5f);

    // The speed changes before the position: vy becomes -100 * 0.5 * 0.5 = -25, and y 60 - 25 *
    // 0.5 = 47.5, plus the offset of 2. The speed factor stretches the step and leaves vx alone:
    // 50 + 10 * 2 * 0.5 = 60, plus 1.
    EXPECT_EQ((Vec2{probe->vx, probe->vy}), (Vec2{10, -25}));
    EXPECT_EQ(probe->getSprite()->getPosition(), (Vec2{61, 49.5f}));
    EXPECT_EQ(probe->getSprite()->getRotation(), 45);
    stage->setPosition(100, 0);
    EXPECT_EQ(probe->getScreenPos(), (Vec2{161, 49.5f}));
}

TEST_F(GameObjectTest, JoinsInTheNextUpdateAndLeavesNoTraceAfterTheOneThatFollowsItsEnd)
{
    Probe* parent = addProbe();
    Probe* child = nullptr;
    // The child is created while the stage is updating its objects, and must wait for the next
    // update to have its first.
    parent->onUpdate = [&] { child = addProbe(); };
    stage->update(FRAME);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->updates, 0);
    stage->update(FRAME);
    EXPECT_EQ(child->updates, 1);

    // Noted now, because the child is not to be touched after the update that ends it.
    const int id = child->getId();
    child->addDestroyCallee(parent, true);
    child->setObjectType(GameObjectType::Obstacle);
    child->setObjectType(GameObjectType::Wall);
    child->removeObjectType(GameObjectType::Wall);
    child->prepareToDestruction();
    // Neither removing the type nor announcing the end changes the list at once. The next update
    // does that.
    EXPECT_THAT(stage->getObjectsByType(GameObjectType::Wall), ElementsAre(child));

    stage->update(FRAME);
    EXPECT_THAT(parent->departed, ElementsAre(id));
    EXPECT_THAT(stage->getObjectsByType(GameObjectType::Wall), IsEmpty());
    EXPECT_THAT(stage->getObjectsByType(GameObjectType::Obstacle), IsEmpty());
    // The parent's node is left, and the child's has gone with it.
    EXPECT_EQ(stage->getChildren().size(), 1u);
}

TEST_F(GameObjectTest, BelongsToTheLevelOrElseToTheCurrentMenu)
{
    // This has to be asked before a level is loaded, because the level takes precedence over the
    // menu.
    EXPECT_EQ(GameObject().getScene(), MenuManager::instance->getCurrentMenu());
    AppScene::instance->loadLevel();
    EXPECT_EQ(GameObject().getScene(), LevelScene::instance);
}

TEST_F(GameObjectTest, ASinglePlayAnimationWaitsPlaysAndRemovesItself)
{
    // The animation leaves the stage when it ends, and this reference keeps it alive for the last
    // checks.
    const Ref<AnimatedNode> animation = stage->addChild(AnimatedNode::create("collect anim"));
    stage->createObject<SinglePlayDisplayObject>(animation.get(), 0, 0.f)->setDelay(0.5f);
    // From here on runFor() drives the stage, which therefore has to ask for its updates.
    stage->scheduleUpdate();

    runFor(0.45f);
    EXPECT_FALSE(animation->isVisible());
    EXPECT_EQ(animation->getCurrentFrame(), 0);
    runFor(0.1f);
    EXPECT_TRUE(animation->isVisible());
    ASSERT_TRUE(runUntil([&] { return !animation->getParent(); }));
    EXPECT_EQ(animation->getCurrentFrame(), animation->getLastFrame());
}

} // namespace
