/*
 * Opens the system window with its OpenGL ES 2 context through SDL, and turns SDL's events into
 * WindowEvents. Construction has a fixed order: video support, context attributes, window,
 * context, then the settings that need a window. If the video support, the window or the context
 * cannot be had, StartupError is thrown. After that nextEvent draws on SDL's queue, and translate
 * brings mouse and finger positions to frame pixels and drops events that have no counterpart.
 */
#include "engine/core/Window.h"

#include "engine/core/Diagnostics.h"
#include "engine/render/SdlSurface.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

using Kind = WindowEvent::Kind;

constexpr int MOUSE_TOUCH_ID = 0;
constexpr PixelSize SMALLEST_WINDOW{160, 160};
constexpr PixelSize WINDOW_WITHOUT_DISPLAY{640, 960};
constexpr int DISPLAY_HEIGHT_PERCENT = 90;
constexpr int FRAMES_PER_SECOND = 60;

[[noreturn]] void fail(const std::string& what)
{
    // SDL keeps only its latest error, so this must be called right after the SDL call that
    // failed.
    throw StartupError(what + ": " + SDL_GetError());
}

PixelSize portraitSizeForDisplay()
{
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return WINDOW_WITHOUT_DISPLAY;
    // Counting in thirds makes the size exactly 2:3. A usable area of 1920 x 1040 gives 1040 * 90
    // / 100 / 3 = 312, which is less than 1920 / 2, so the window is 624 x 936. On a narrow
    // display half the width is the limit instead.
    const int third = std::min(display.h * DISPLAY_HEIGHT_PERCENT / 100 / 3, display.w / 2);
    return {2 * third, 3 * third};
}

void requestContext(const GLContextAttributes& attributes)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

/// Waiting for the display keeps the frames even only where its rate is a multiple of theirs.
bool displayKeepsStep(SDL_Window* window)
{
    SDL_DisplayMode mode;
    // SDL reports an unknown rate as 0, which the test below would accept, since (0 + 1) % 60 is
    // 1.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) != 0 || mode.refresh_rate == 0)
        return false;
    // Rates of 59, 60, 119 and 120 give 0 or 1 and pass, while 75 gives 16 and 144 gives 25.
    return (mode.refresh_rate + 1) % FRAMES_PER_SECOND <= 1; // 59.94 Hz is reported as 59.
}

Key keyOf(SDL_Keycode code)
{
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    default: return Key::Other;
    }
}

std::optional<WindowEvent> translateWindowChange(const SDL_WindowEvent& event)
{
    // Losing the focus counts as hidden even if the window can still be seen. Minimizing may bring
    // both events, so Hidden can come twice in a row.
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent{Kind::Hidden};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: return WindowEvent{Kind::Shown};
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return WindowEvent{Kind::NeedsRedraw};
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> translate(const SDL_Event& event, SDL_Window* window)
{
    PixelSize points;
    PixelSize frame;
    SDL_GetWindowSize(window, &points.width, &points.height);
    SDL_GL_GetDrawableSize(window, &frame.width, &frame.height);

    // Positions pass through here as fractions of the window. Fingers already come that way, while
    // the mouse comes in window points: x = 160 in a window 320 points wide is 0.5, which is pixel
    // 320 in a frame 640 pixels wide.
    const auto touchAt = [&](Kind kind, int id, float across, float down) {
        return WindowEvent{
            kind, id, {across * static_cast<float>(frame.width), down * static_cast<float>(frame.height)}};
    };
    const auto mouse = [&](Kind kind, float x, float y) {
        return touchAt(kind, MOUSE_TOUCH_ID, x / static_cast<float>(points.width),
                       y / static_cast<float>(points.height));
    };
    const auto finger = [&](Kind kind) {
        // Adding one keeps a finger with id 0 apart from the mouse, which has that id.
        return touchAt(kind, static_cast<int>(event.tfinger.fingerId + 1), event.tfinger.x, event.tfinger.y);
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchBegan : Kind::TouchEnded, event.button.x,
                     event.button.y);
    // Motion is passed on with no button held too; Input::touchMoved ignores an id that has no
    // touch in progress.
    case SDL_MOUSEMOTION: return mouse(Kind::TouchMoved, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return finger(Kind::TouchBegan);
    case SDL_FINGERMOTION: return finger(Kind::TouchMoved);
    case SDL_FINGERUP: return finger(Kind::TouchEnded);
    // Character keys come out as Key::Other. What they type arrives separately, as SDL_TEXTINPUT.
    case SDL_KEYUP: return WindowEvent{.kind = Kind::KeyReleased, .key = keyOf(event.key.keysym.sym)};
    case SDL_TEXTINPUT: return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_WINDOWEVENT: return translateWindowChange(event.window);
    case SDL_QUIT: return WindowEvent{Kind::Quit};
    default: return std::nullopt;
    }
}

} // namespace

Window::Video::Video()
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // Fingers arrive as fingers; they would count twice.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH,
                "1"); // The click that brings the window to the front is a press too.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open the display");
}

Window::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The members are declared as video, window, context, so they are destroyed the other way round:
// the context before its window, and both before video support stops. This also holds when the
// constructor throws halfway.
Window::Window(const std::string& title, std::optional<PixelSize> size, const GLContextAttributes& attributes)
    : m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext)
{
    // Left to itself, SDL falls back to a window that nobody can see.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw StartupError("cannot open the display");

    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before either.
    requestContext(attributes);
    const PixelSize wanted = size ? *size : portraitSizeForDisplay();
    m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                    wanted.height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window)
        fail("cannot open an OpenGL ES 2 window");
    m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context)
        fail("cannot create an OpenGL ES 2 context");

    // A window asked for below the minimum lowers that minimum, so that it is not enlarged here:
    // 100 x 300 gives a minimum of 100 x 160.
    SDL_SetWindowMinimumSize(m_window.get(), std::min(SMALLEST_WINDOW.width, wanted.width),
                             std::min(SMALLEST_WINDOW.height, wanted.height));
    // With an interval of 1 present waits for the display. With 0 it does not, and the frames have
    // to be timed elsewhere.
    SDL_GL_SetSwapInterval(displayKeepsStep(m_window.get()) ? 1 : 0);
    // SDL may have text input switched on from the start.
    setTyping(false);
}

PixelSize Window::getFrameSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window.get(), &size.width, &size.height);
    return size;
}

void Window::present()
{
    SDL_GL_SwapWindow(m_window.get());
}

std::optional<WindowEvent> Window::nextEvent(int timeoutMs)
{
    SDL_Event event;
    // Events that translate drops are skipped. With a timeout of 0 this goes on until one is of
    // use or the queue is empty.
    while (SDL_WaitEventTimeout(&event, timeoutMs)) {
        if (auto translated = translate(event, m_window.get()))
            return translated;
    }
    return std::nullopt;
}

void Window::setIcon(const Image& icon)
{
    // SDL makes its own copy of the icon, so the surface is needed only during the call.
    SDL_SetWindowIcon(m_window.get(), viewAsSurface(icon).get());
}

void Window::setKeepScreenOn(bool on)
{
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::setTyping(bool typing)
{
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace engine
