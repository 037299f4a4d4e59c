#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "utils/IUpdatable.h"

#include <functional>

namespace engine {
class Node;
}
class GameScene;

enum class TipType { SpinWheel, Shop, Potions, Friends };

/// A hint bubble that shows once in the player's life. It waits for its conditions, fades in beside what it explains,
/// and fades out for good when the player has done what it suggests.
class TipObject final : public IUpdatable {
public:
    /// The numbers are saved.
    enum class State { Pending, Done, Shown, Hiding };

    explicit TipObject(TipType type);
    ~TipObject() override;

    void update(float dt) override;

    void show();
    /// Ends the fade-in of a shown bubble.
    void instaShow();
    void hide();
    void kill();

    [[nodiscard]] bool isActive() const { return m_state == State::Shown; }
    [[nodiscard]] State getState() const { return m_state; }
    void setState(State state) { m_state = state; }
    [[nodiscard]] const GameScene* getScene() const { return m_script.scene; }
    [[nodiscard]] const engine::Lifetime& lifetime() const { return m_lifetime; }

    /// Whether the player has played for long enough to be told about friends.
    [[nodiscard]] static bool needFriendAchievement();

private:
    /// Where and when a bubble shows.
    struct Script {
        GameScene* scene = nullptr;
        /// The node that it follows; without one `offset` is its place on the screen.
        engine::Node* anchor = nullptr;
        engine::Vec2 offset;
        float delayMs = 0;
        std::function<bool()> showsWhen;
        std::function<bool()> hidesWhen;
        /// While this fails, a shown bubble is out of sight.
        std::function<bool()> allowed = [] { return true; };
        /// A text that the bubble steps down below wherever it would cover it, except on the design screen.
        const engine::Node* keptClear = nullptr;
        float scale = 1;
    };

    [[nodiscard]] static Script scriptFor(TipType type);
    void keepClearOfText();

    Script m_script;
    engine::Ref<engine::Node> m_node;
    State m_state = State::Pending;
    float m_alpha = 0;
    engine::Lifetime m_lifetime;
};
