#pragma once

#include "engine/core/Ref.h"
#include "engine/input/Listeners.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Node;

/// Whatever the keyboard is typing into.
class TextReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// The keyboard was closed or went to another receiver.
    virtual void onTypingEnded() = 0;

protected:
    ~TextReceiver() = default;
};

/// Hands touches, keys and typed text to the listeners in the running scene. Locations are in design units.
class Input {
public:
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void cancelTouches();

    /// While text is being typed, Backspace deletes and Enter and Back close the keyboard.
    void keyReleased(Key key);
    void textEntered(std::string_view text);

    void startTyping(TextReceiver& receiver);
    void stopTyping();
    /// For a receiver that is going away: stops the typing without telling it.
    void forget(const TextReceiver& receiver);
    [[nodiscard]] bool isTyping() const { return m_textReceiver != nullptr; }

private:
    struct Claim {
        Node* node; ///< Alive for as long as the listener is.
        std::weak_ptr<const TouchListener> listener;
    };

    struct ActiveTouch {
        Touch touch;
        std::vector<Claim> claims;
    };

    using Handler = std::function<void(const Touch&, Event&)> TouchListener::*;

    static void deliver(ActiveTouch& active, Vec2 location, Handler handler);
    [[nodiscard]] static std::vector<Ref<Node>> listeningNodes();
    static void collectListeners(Node& node, std::vector<Ref<Node>>& found);

    std::map<int, std::shared_ptr<ActiveTouch>> m_touches;
    TextReceiver* m_textReceiver = nullptr;
};

} // namespace engine
