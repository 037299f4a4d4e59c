#pragma once

#include "engine/core/Application.h"
#include "engine/core/Geometry.h"
#include "engine/input/Listeners.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

class Image;

/// Something that happened to the window. The mouse counts as one more finger.
struct WindowEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, KeyReleased, Text, Hidden, Shown, NeedsRedraw, Quit };

    Kind kind;
    int touchId = 0;
    Vec2 pixel; ///< From the top left of the frame.
    Key key = Key::Other;
    std::string text;

    [[nodiscard]] bool isInput() const { return kind <= Kind::Text; }
};

/// The system's window with its OpenGL ES 2 context, which is current for as long as the window lives.
class Window {
public:
    /// Without a size the window is portrait and fits the display. Throws StartupError.
    Window(const std::string& title, std::optional<PixelSize> size, const GLContextAttributes& attributes);

    /// In real pixels, which on a dense screen are more than the size that was asked for.
    [[nodiscard]] PixelSize getFrameSize() const;
    void present();

    /// The next event, waiting for it at most that long.
    [[nodiscard]] std::optional<WindowEvent> nextEvent(int timeoutMs = 0);

    /// The image has straight alpha.
    void setIcon(const Image& icon);
    static void setKeepScreenOn(bool on);
    /// Whether typed text is wanted; on a touch screen this brings up the keyboard.
    static void setTyping(bool typing);

private:
    /// Keeps the system's video support started.
    struct Video {
        Video();
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

} // namespace engine
