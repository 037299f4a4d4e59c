/*
 * Ties a screen's activity to its place in the root scene and runs its contents. show() and hide()
 * attach and detach it; update() steps the early nodes, then the game objects, then the late
 * nodes. One list owns the objects, while the lists by kind hold bare pointers. Destruction takes
 * two steps: a mark, then the deletion when updateObjects() next reaches the object. Objects added
 * during an update wait in a pending list, so that the list being walked keeps its size.
 */
#include "display/gui/GameScene.h"

#include "AppScene.h"
#include "display/animation/AnimatedNode.h"
#include "display/gui/AlignedIconText.h"
#include "display/gui/MenuManager.h"
#include "display/gui/Widgets.h"
#include "display/gui/friends/FriendsMenu.h"
#include "display/gui/tips/TipsManager.h"
#include "engine/core/Log.h"
#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "objects/GameObject.h"
#include "social/SocialManager.h"
#include "sound/SoundManager.h"
#include "upgrade/SaveManager.h"
#include "utils/GameUtils.h"

#include <bit>
#include <cmath>
#include <utility>

using namespace engine;

namespace {

/// So that one press of the back key cannot also close the screen that it has just opened.
constexpr float BACK_KEY_DELAY = 0.5f;
constexpr float LOGIN_BUTTON_SCALE = 9.f / 13.f;
constexpr Vec2 LOGIN_BADGE_OFFSET{95.f, 0.f};

/// The index of the highest bit. GameObjectType::None shares the list of bit 0, which no kind uses.
std::size_t listIndexOf(GameObjectType type)
{
    // Bits 0b10100 are 5 digits wide, so the index is 4. The `| 1` gives None a width of 1 and
    // index 0; a plain 0 would give -1, which wraps round to a huge index.
    return std::bit_width(bitsOf(type) | 1) - 1;
}

/// Walks by index, because an update may change the list.
void updateNodes(const std::vector<Ref<Node>>& nodes, float dt)
{
    for (std::size_t i = 0; i < nodes.size(); ++i) // NOLINT(modernize-loop-convert)
        Ref<Node>(nodes[i])->update(dt);
}

} // namespace

// m_name has to stay declared ahead of m_menuSession, whose first value is read under a key built
// from it: a screen named "Shop" reads "menuShopLaunches".
GameScene::GameScene(std::string name, int layer, int zOrder)
    : m_name(std::move(name)), m_layer(layer), m_menuSession(SaveManager::instance->getInt(getSessionNameKey()))
{
    setZOrder(zOrder);
    setKeyListener([this](Key key, Event&) { onBackPress(key); });
}

GameScene::~GameScene()
{
    // Done here and not left to the members' destructors, so that an object that calls the scene
    // as it goes still finds all of GameScene's lists alive.
    destroyObjects();
}

void GameScene::show()
{
    check(!m_active, "Show active menu!");
    m_shownTime = 0.f;
    m_active = true;
    if (!getParent())
        app->addChild(this);

    stopAnimations();
    // The animations start in the first update() whose dt is not practically zero; a step of 0
    // leaves them stopped.
    m_startAnimations = true;
    // This only marks the particles; the next updateObjects() deletes them.
    destroyObjectsByType(GameObjectType::Particle);
    if (TipsManager* tips = TipsManager::instance) {
        tips->instaShowActiveTips(this);
        tips->killShownTips(this);
    }

    ++m_showCount;
    // This count is kept in the save, unlike m_showCount, and its new value is the session that
    // events carry.
    m_menuSession = SaveManager::instance->increment(getSessionNameKey());
    app->saveGameplayTime();
}

void GameScene::hide()
{
    check(m_active, "Check hide");
    m_active = false;
    removeFromParent(Cleanup::No);

    stopAnimations();
    destroyObjectsByType(GameObjectType::Particle);
    if (TipsManager* tips = TipsManager::instance) {
        tips->killShownTips(this);
        tips->save();
    }
}

void GameScene::update(float dt)
{
    // Restoring the old value, not plain false, keeps the flag up when this update is nested in
    // another one of the same scene.
    const bool wasUpdating = std::exchange(m_updating, true);
    // Multiplying undoes the division in dt: at a factor of 4, a real 0.02 s arrives as 0.005 and
    // counts as 0.02 again.
    if (m_active)
        m_shownTime += dt * GameUtils::slowMoFactor;

    if (m_startAnimations && std::abs(dt) > 1e-5f) {
        m_startAnimations = false;
        for (const Ref<Node>& animation : m_animatedNodes)
            animation->scheduleUpdate();
    }

    updateNodes(m_nodesToUpdate, dt);
    updateObjects(dt);
    updateNodes(m_lateNodesToUpdate, dt);
    admitPendingObjects();
    if (m_loginButton)
        updateLoginButton();
    m_updating = wasUpdating;
}

bool GameScene::needGoBack(Key key) const
{
    engine::log("back needGoBack");
    if (app->isPaused()) {
        // Only an advertisement pauses the root scene. It is never one that the back key could close.
        engine::log("back Check ads");
        engine::log("back Has visible ads: %d", 0);
    }
    return m_active && m_shownTime > BACK_KEY_DELAY && key == Key::Back;
}

bool GameScene::takesBackKey(Key key, const char* response) const
{
    if (!needGoBack(key))
        return false;
    engine::log("back onBackPress %s %s", m_name.c_str(), response);
    return true;
}

std::string GameScene::getSessionNameKey() const
{
    return "menu" + m_name + "Launches";
}

void GameScene::addAnimatedNode(AnimatedNode* node)
{
    if (node)
        m_animatedNodes.emplace_back(node);
}

void GameScene::forgetNode(const Node* node)
{
    for (auto* list : {&m_animatedNodes, &m_nodesToUpdate, &m_lateNodesToUpdate})
        std::erase_if(*list, [node](const Ref<Node>& each) { return each.get() == node; });
}

void GameScene::stopAnimations()
{
    for (const Ref<Node>& animation : m_animatedNodes)
        animation->unscheduleUpdate();
}

bool GameScene::adoptObject(std::unique_ptr<GameObject> object)
{
    // A refused object is deleted with the parameter, which is why addObject() must then return
    // null and not the pointer it took beforehand.
    if (!object || m_destroying)
        return false;
    (isUpdating() ? m_pendingObjects : m_objects).push_back(std::move(object));
    return true;
}

void GameScene::updateObjects(float dt)
{
    // An object's update can show its own screen, which steps itself once; that must not delete the object under it.
    if (std::exchange(m_walkingObjects, true))
        return;

    // New objects go to the pending list meanwhile, since growing m_objects would invalidate this
    // loop. An object marked during the walk is deleted in it if its turn is still to come, and
    // else in the next one.
    for (std::unique_ptr<GameObject>& object : m_objects) {
        if (object->isMarkedForDestruction())
            object.reset();
        else
            object->update(dt);
    }
    // Deleted objects leave nulls until the walk is over, because erasing them inside the loop
    // would shift the rest.
    std::erase(m_objects, nullptr);
    m_walkingObjects = false;
    admitPendingObjects();
}

void GameScene::admitPendingObjects()
{
    if (m_walkingObjects)
        return;
    for (std::unique_ptr<GameObject>& object : m_pendingObjects)
        m_objects.push_back(std::move(object));
    m_pendingObjects.clear();
}

void GameScene::destroyObjects()
{
    // Raised first, so that whatever an object adds while it is being deleted is refused.
    m_destroying = true;
    admitPendingObjects();
    for (std::unique_ptr<GameObject>& object : m_objects)
        object.reset();
    m_objects.clear();
}

std::vector<GameObject*> GameScene::getObjectsByType(GameObjectType type) const
{
    return m_objectsByType[listIndexOf(type)];
}

int GameScene::countObjects(GameObjectType type) const
{
    return static_cast<int>(m_objectsByType[listIndexOf(type)].size());
}

void GameScene::destroyObjectsByType(GameObjectType type) const
{
    // The loop runs over a copy, so an object may take itself off the list while it is being
    // marked.
    for (GameObject* object : getObjectsByType(type))
        object->prepareToDestruction();
}

void GameScene::destroyAllObjects() const
{
    for (const auto& object : m_objects)
        object->prepareToDestruction();
}

void GameScene::addObjectToMap(GameObjectType type, GameObject* object)
{
    // A mask of several bits is filed under its highest alone, and an object already there is not
    // added twice. The pointer does not own the object, so it has to be taken off before the
    // object is deleted.
    std::vector<GameObject*>& list = m_objectsByType[listIndexOf(type)];
    if (check(type != GameObjectType::None, "Check map") && GameUtils::indexOf(list, object) < 0)
        list.push_back(object);
}

void GameScene::removeObjectFromMap(GameObjectType type, const GameObject* object)
{
    std::erase(m_objectsByType[listIndexOf(type)], object);
}

void GameScene::createFacebookButton()
{
    m_loginButton = Menu::create(
        {widgets::button("login facebook0001.png", [this] { loginOnFacebook(); }, {.scale = LOGIN_BUTTON_SCALE})});
    m_loginBadge = createLoginBadge();
}

AlignedIconText* GameScene::createLoginBadge()
{
    Sprite* reward =
        widgets::sprite("fb_reward_1.png.png", {.anchor = Vec2{0.f, 0.35f}, .scale = 0.75f, .rotation = 15.f});
    Label* plus = widgets::label("+", {.font = 0, .anchor = Vec2{0.f, 0.5f}, .scale = {1.1f, 1.f}});
    AlignedIconText* badge = AlignedIconText::create(reward, plus, TextAlign::Center);
    badge->setIconFirst(false);
    badge->setSpacing(0.f);
    return badge;
}

void GameScene::updateLoginButton()
{
    const bool offered =
        !SocialManager::instance->isFacebookLoggedByAgent() && SaveManager::instance->getInt("launches") > 0;
    m_loginButton->setVisible(offered);
    m_loginBadge->setVisible(offered);
    // The badge is a node of its own, so it copies the button's opacity and position on each
    // update to fade and move along with it.
    m_loginBadge->setOpacity(static_cast<float>(m_loginButton->getOpacity()));
    m_loginBadge->setPosition(m_loginButton->getPosition() + LOGIN_BADGE_OFFSET);
}

void GameScene::reportSessionEvent(std::string name, std::string category, std::string action,
                                   SocialEvent::Parameters details) const
{
    details.emplace("menuSession", m_menuSession);
    reportEvent(std::move(name), std::move(category), std::move(action), m_menuSession, std::move(details));
}

void GameScene::loginOnFacebook(bool pressed)
{
    if (MenuManager::instance->friendsMenu->getIsActive())
        return;

    reportSessionEvent("Press Facebook Button", "Facebook", "press facebook");
    if (pressed)
        SoundManager::getInstance()->playButtonPress();
    // Hidden at once; updateLoginButton() brings it back in the next update if the login is still
    // on offer.
    if (m_loginButton)
        m_loginButton->setVisible(false);
    SocialManager::instance->loginOnFacebook();
}
