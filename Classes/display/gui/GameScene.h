#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Layer.h"
#include "objects/GameObjectType.h"
#include "social/SocialEvent.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Menu;
}
class AlignedIconText;
class AnimatedNode;
class AppScene;
class GameObject;
class LevelScene;
struct CollectData;

/// Base of every screen, popup and overlay, and of the level. It is in the root scene only while shown, owns a list of
/// game objects that can be looked up by kind, runs its animations while shown, and hears the back key.
/// Managed screens are shown and hidden through MenuManager, which calls show() and hide().
class GameScene : public engine::Layer {
public:
    static inline AppScene* app = nullptr;
    /// The run in progress.
    static inline LevelScene* level = nullptr;

    /// `zOrder` is the depth in the root scene; setZOrder() changes it.
    GameScene(std::string name, int layer, int zOrder = 0);
    ~GameScene() override;

    virtual void show();
    virtual void hide();
    /// `dt` has been divided by the slow-motion factor.
    void update(float dt) override;
    /// Starts by asking needGoBack().
    virtual void onBackPress(engine::Key key) = 0;
    /// A sample of the dragging finger. Most screens ignore it.
    virtual void onSpeedGesture(const CollectData& /*data*/) {}
    /// The recoloured atlases have been loaded again. Only screens that show their frames care.
    virtual void changeColors() {}
    /// The recoloured atlases are about to be replaced. A hidden screen that shows their frames lets go of them here,
    /// so that the old pictures are freed before the new ones load; changeColors() builds them again.
    virtual void releaseColors() {}

    /// Whether this is the back key, and the screen has been up long enough to take it.
    [[nodiscard]] bool needGoBack(engine::Key key) const;
    /// needGoBack(), which when it holds also logs the screen's name and what it does about the key.
    [[nodiscard]] bool takesBackKey(engine::Key key, const char* response) const;

    [[nodiscard]] const std::string& getName() const { return m_name; }
    [[nodiscard]] int getLayer() const { return m_layer; }
    [[nodiscard]] bool getIsActive() const { return m_active; }
    [[nodiscard]] bool getIsNotActive() const { return !m_active; }
    [[nodiscard]] bool isDestroying() const { return m_destroying; }
    [[nodiscard]] bool isUpdating() const { return m_updating || m_walkingObjects; }
    /// Real seconds since show().
    [[nodiscard]] float getShownTime() const { return m_shownTime; }
    /// How often it has been shown since the app started.
    [[nodiscard]] int getShowCount() const { return m_showCount; }
    /// How often it has ever been shown; analytics events carry this.
    [[nodiscard]] int getMenuSession() const { return m_menuSession; }
    [[nodiscard]] std::string getSessionNameKey() const;

    /// Takes the object over and returns it. A scene that is being destroyed deletes it and returns null.
    template <typename T>
    T* addObject(std::unique_ptr<T> object)
    {
        T* added = object.get();
        return adoptObject(std::move(object)) ? added : nullptr;
    }
    /// Constructs an object and adds it.
    template <typename T, typename... Args>
    T* createObject(Args&&... args)
    {
        return addObject(std::make_unique<T>(std::forward<Args>(args)...));
    }
    /// The objects filed under the mask's highest bit, those marked for destruction included. It is a copy, so objects
    /// may be added while it is walked.
    [[nodiscard]] std::vector<GameObject*> getObjectsByType(GameObjectType type) const;
    [[nodiscard]] int countObjects(GameObjectType type) const;
    /// Marks every object of the kind for destruction.
    void destroyObjectsByType(GameObjectType type) const;
    /// Marks every object for destruction.
    void destroyAllObjects() const;
    void addObjectToMap(GameObjectType type, GameObject* object);
    void removeObjectFromMap(GameObjectType type, const GameObject* object);

    /// Lets the animation run only while the screen is shown.
    void addAnimatedNode(AnimatedNode* node);
    /// Has the node's update() called before the objects', or after them.
    void addNodeToUpdate(engine::Node* node) { m_nodesToUpdate.emplace_back(node); }
    void addLateNodeToUpdate(engine::Node* node) { m_lateNodesToUpdate.emplace_back(node); }
    /// Takes the node off all three lists.
    void forgetNode(const engine::Node* node);

    /// The login button's action; `pressed` also plays the button's sound.
    void loginOnFacebook(bool pressed = true);

protected:
    /// Takes effect when the screen is next shown.
    void setLayer(int layer) { m_layer = layer; }

    /// An analytics event whose value is the screen's session, which it also carries as "menuSession".
    void reportSessionEvent(std::string name, std::string category, std::string action,
                            SocialEvent::Parameters details = {}) const;

    /// Builds the social network's login button and its badge. The screen adds both, and places the button.
    void createFacebookButton();
    /// The reward that a login button promises.
    [[nodiscard]] static AlignedIconText* createLoginBadge();
    [[nodiscard]] engine::Menu* getLoginButton() const { return m_loginButton.get(); }
    [[nodiscard]] AlignedIconText* getLoginBadge() const { return m_loginBadge.get(); }

    /// Deletes the objects marked for destruction, updates the others, and then admits those added meanwhile.
    void updateObjects(float dt);
    /// Deletes every object and refuses new ones. A screen whose objects use it as they go calls this in its
    /// destructor.
    void destroyObjects();

private:
    bool adoptObject(std::unique_ptr<GameObject> object);
    void admitPendingObjects();
    void stopAnimations();
    void updateLoginButton();

    std::string m_name;
    int m_layer;
    bool m_active = false;
    bool m_destroying = false;
    bool m_updating = false;
    bool m_walkingObjects = false;
    bool m_startAnimations = false;
    float m_shownTime = 0.f;
    int m_showCount = 0;
    int m_menuSession;

    std::vector<engine::Ref<engine::Node>> m_animatedNodes;
    std::vector<engine::Ref<engine::Node>> m_nodesToUpdate;
    std::vector<engine::Ref<engine::Node>> m_lateNodesToUpdate;
    engine::Ref<engine::Menu> m_loginButton;
    engine::Ref<AlignedIconText> m_loginBadge;

    std::array<std::vector<GameObject*>, 64> m_objectsByType; ///< One list for each bit of a GameObjectType.
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<std::unique_ptr<GameObject>> m_pendingObjects;
};
